#pragma once

// What makes this edition: shared by the trainer and the print wizard.
namespace Edizione {

inline constexpr const char* FileDati = "kap44b.dat";
inline constexpr const char* FileDatiSecondaLingua = ""; // no second-language bank in this edition
inline constexpr int NumeroArgomentiEdizione = 6;
inline constexpr const char* TitoloEsame = "Concorso unico per Assistente amministrativo - Edizione 2026";
inline constexpr const char* EnteEsaminatore = "Commissione Interregionale per i Concorsi Pubblici";
inline constexpr const char* SitoProduttore = "https://www.provalto.example";

} // namespace Edizione
