#pragma once

// What makes this edition: shared by the trainer and the print wizard.
namespace Edizione {

inline constexpr const char* FileDati = "kap44b.dat";
inline constexpr const char* FileDatiSecondaLingua = ""; // no second-language bank in this edition
inline constexpr int NumeroArgomentiEdizione = 6;
inline constexpr const char* TitoloEsame = "Concorso unico per Assistente amministrativo - Edizione 2026";
inline constexpr const char* EnteEsaminatore = "Commissione Interregionale per i Concorsi Pubblici";
inline constexpr const char* SitoProduttore = "https://www.provalto.example";

// Quiz importer (reached only with --importa): the examining body's site and the texts of its files.
inline constexpr const char* ServerEnte = "quiz.cicp.example";
inline constexpr const char* PaginaQuizEnte = "http://quiz.cicp.example/bacheca/quesiti-ufficiali";
inline constexpr const char* TitoloConcorsoImportatore = "Concorso unico per Assistente amministrativo";
// The line the body prints at the top of every page of its question archives.
inline constexpr const char* IntestazionePaginaEnte =
    "COMMISSIONE INTERREGIONALE PER I CONCORSI PUBBLICI - ARCHIVIO UFFICIALE DEI QUESITI";
// Catalog of the importer's source files and contests, beside the trainer; missing = empty.
inline constexpr const char* CatalogoImportatore = "importa.cat";

} // namespace Edizione
