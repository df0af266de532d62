/*
 * Builds a .docx package from the document model. Parts serializes each XML part into memory
 * through its writer, with fixed relationship ids and content types. Package zips those parts into
 * an in-memory archive through MemoryZip and reads the finished archive back as bytes. Save writes
 * the bytes to disk. Failures from libzip and from file writing both surface as DocxError.
 */
#include "DocxPackager.h"

#include "ScritturaFile.h"

#include "DocxAppPropertiesWriter.h"
#include "DocxContentTypesWriter.h"
#include "DocxCorePropertiesWriter.h"
#include "DocxDocumentWriter.h"
#include "DocxRelationshipsWriter.h"
#include "DocxSettingsWriter.h"
#include "DocxStylesWriter.h"

#include <QBuffer>
#include <zip.h>

namespace {

const QString kOfficeRelationships =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
const QString kWordMain = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.");

// Fast deflate: the parts are plain XML that compresses well even at the lowest level.
constexpr zip_uint32_t kCompressionLevel = 1;

// Runs any part writer against a QBuffer over a QByteArray and returns the bytes it wrote.
template <typename Writer> QByteArray Written(const Writer& writer) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    writer.Write(buffer);
    return data;
}

QString ZipMessage(zip_error_t* error) {
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

// Owns the in-memory zip source while the archive is built and read back.
class MemoryZip {
public:
    // The source starts as an empty buffer. zip_source_keep adds a reference so that zip_close,
    // which releases the archive's hold, leaves the source alive to be read back. ZIP_TRUNCATE
    // starts a new empty archive in it.
    MemoryZip() {
        zip_error_init(&m_error);
        m_source = zip_source_buffer_create(nullptr, 0, 0, &m_error);
        if (m_source == nullptr)
            throw DocxError(ZipMessage(&m_error));
        zip_source_keep(m_source);
        m_archive = zip_open_from_source(m_source, ZIP_TRUNCATE, &m_error);
        if (m_archive == nullptr)
            throw DocxError(ZipMessage(&m_error));
    }
    // The archive is discarded only if Close did not already finish it. The source is freed here
    // in every case, dropping the extra reference.
    ~MemoryZip() {
        if (m_archive != nullptr)
            zip_discard(m_archive);
        zip_source_free(m_source);
        zip_error_fini(&m_error);
    }
    MemoryZip(const MemoryZip&) = delete;
    MemoryZip& operator=(const MemoryZip&) = delete;

    // zip_source_buffer does not copy the bytes (freep is 0), so each part's data must stay alive
    // until Close. Package keeps its parts vector in scope for exactly that.
    void Add(const DocxPackager::Part& part) {
        zip_source_t* data = zip_source_buffer(m_archive, part.data.constData(), part.data.size(), 0);
        if (data == nullptr)
            Fail();
        const zip_int64_t index =
            zip_file_add(m_archive, part.name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8);
        // When zip_file_add fails, the source still belongs to the caller, so it is freed here
        // before throwing.
        if (index < 0) {
            zip_source_free(data);
            Fail();
        }
        if (zip_set_file_compression(m_archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                     kCompressionLevel) < 0)
            Fail();
    }

    // zip_close writes the archive into the memory source. The source is then stat-ed for its
    // size, opened and read whole into a QByteArray.
    QByteArray Close() {
        if (zip_close(m_archive) < 0)
            Fail();
        // Clearing the handle keeps the destructor from discarding an archive that is already
        // closed.
        m_archive = nullptr;
        zip_stat_t stat;
        if (zip_source_stat(m_source, &stat) < 0 || zip_source_open(m_source) < 0)
            throw DocxError(ZipMessage(zip_source_error(m_source)));
        QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
        const zip_int64_t read = zip_source_read(m_source, bytes.data(), stat.size);
        zip_source_close(m_source);
        // A short read counts as failure rather than returning a truncated package.
        if (read != static_cast<zip_int64_t>(stat.size))
            throw DocxError(QStringLiteral("lettura del pacchetto non riuscita"));
        return bytes;
    }

private:
    [[noreturn]] void Fail() { throw DocxError(ZipMessage(zip_get_error(m_archive))); }

    zip_error_t m_error;
    zip_source_t* m_source = nullptr;
    zip_t* m_archive = nullptr;
};

} // namespace

// The content-types map overrides the five XML parts, while .rels files fall under its default.
// Package relationships point at the main document and the two property parts. The document's own
// relationships use targets relative to word/.
std::vector<DocxPackager::Part> DocxPackager::Parts(const DocDocument& document) {
    const DocxContentTypesWriter contentTypes({
        {QStringLiteral("/word/document.xml"), kWordMain + QStringLiteral("document.main+xml")},
        {QStringLiteral("/word/styles.xml"), kWordMain + QStringLiteral("styles+xml")},
        {QStringLiteral("/word/settings.xml"), kWordMain + QStringLiteral("settings+xml")},
        {QStringLiteral("/docProps/core.xml"),
         QStringLiteral("application/vnd.openxmlformats-package.core-properties+xml")},
        {QStringLiteral("/docProps/app.xml"),
         QStringLiteral("application/vnd.openxmlformats-officedocument.extended-properties+xml")},
    });
    const DocxRelationshipsWriter packageRelationships({
        {QStringLiteral("rId1"), kOfficeRelationships + QStringLiteral("officeDocument"),
         QStringLiteral("word/document.xml")},
        {QStringLiteral("rId2"),
         QStringLiteral(
             "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties"),
         QStringLiteral("docProps/core.xml")},
        {QStringLiteral("rId3"), kOfficeRelationships + QStringLiteral("extended-properties"),
         QStringLiteral("docProps/app.xml")},
    });
    const DocxRelationshipsWriter documentRelationships({
        {QStringLiteral("rId1"), kOfficeRelationships + QStringLiteral("styles"),
         QStringLiteral("styles.xml")},
        {QStringLiteral("rId2"), kOfficeRelationships + QStringLiteral("settings"),
         QStringLiteral("settings.xml")},
    });
    std::vector<Part> parts;
    // [Content_Types].xml goes into the archive first, ahead of every other part.
    parts.push_back({QStringLiteral("[Content_Types].xml"), Written(contentTypes)});
    parts.push_back({QStringLiteral("_rels/.rels"), Written(packageRelationships)});
    parts.push_back({QStringLiteral("word/document.xml"), Written(DocxDocumentWriter(document))});
    parts.push_back({QStringLiteral("word/_rels/document.xml.rels"), Written(documentRelationships)});
    parts.push_back({QStringLiteral("word/styles.xml"), Written(DocxStylesWriter(document))});
    parts.push_back({QStringLiteral("word/settings.xml"), Written(DocxSettingsWriter(document))});
    parts.push_back(
        {QStringLiteral("docProps/core.xml"), Written(DocxCorePropertiesWriter(document.Properties()))});
    parts.push_back(
        {QStringLiteral("docProps/app.xml"), Written(DocxAppPropertiesWriter(document.Properties()))});
    return parts;
}

QByteArray DocxPackager::Package(const DocDocument& document) {
    const std::vector<Part> parts = Parts(document);
    MemoryZip zip;
    for (const Part& part : parts)
        zip.Add(part);
    return zip.Close();
}

// Packaging happens entirely in memory before any file is touched, so a zip failure leaves the
// disk unchanged.
void DocxPackager::Save(const DocDocument& document, const QString& path) {
    const QByteArray bytes = Package(document);
    try {
        ScritturaFile::Scrivi(path, bytes);
    } catch (const ErroreScrittura& error) {
        throw DocxError(error.Description());
    }
}
