#include "cRecordBase.h"

#include "BankErrors.h"

#include <QFileInfo>
#include <QtEndian>
#include <array>

namespace {

using RecordBytes = std::array<char, cRecordBase::RecordLength>;

qint64 OffsetOf(qint32 nPosition) {
    if (nPosition < 1)
        throw BadRecordNumber();
    return static_cast<qint64>(nPosition - 1) * cRecordBase::RecordLength;
}

qint32 Field(const RecordBytes& bytes, int index) {
    return qFromLittleEndian<qint32>(bytes.data() + 4 * index);
}

void PutField(RecordBytes& bytes, int index, qint32 value) {
    qToLittleEndian(value, bytes.data() + 4 * index);
}

} // namespace

cRecordBase::~cRecordBase() {
    CloseRecordBase();
}

bool cRecordBase::CreateNew(const QString& NewFileName) {
    if (QFileInfo::exists(NewFileName))
        return false;
    return OpenFile(NewFileName);
}

bool cRecordBase::OpenExisting(const QString& ExistingFileName) {
    if (!QFileInfo::exists(ExistingFileName))
        return false;
    return OpenFile(ExistingFileName);
}

void cRecordBase::CloseRecordBase() {
    if (!m_file)
        return;
    m_file->close();
    m_file.reset();
    m_fileName.clear();
}

bool cRecordBase::OpenFile(const QString& path) {
    CloseRecordBase();
    // Unbuffered: every record goes straight to the file, and a second handle on the same file
    // (the statistics window next to a running test) sees it at once.
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    m_file = std::move(file);
    m_fileName = path;
    return true;
}

std::shared_ptr<cRecordSpec> cRecordBase::ReadRecord(qint32 nPosition) {
    if (!m_file)
        throw BadFile();
    const qint64 offset = OffsetOf(nPosition);
    // One positioned read: what lies beyond the end of the file (a short or empty read) stays zero.
    RecordBytes bytes{};
    if (!m_file->seek(offset) || m_file->read(bytes.data(), RecordLength) < 0)
        throw BadFile(m_file->errorString());
    auto record = std::make_shared<cRecordSpec>();
    record->nVisualizzate = Field(bytes, 0);
    record->nTralasciate = Field(bytes, 1);
    record->nEsatte = Field(bytes, 2);
    record->nSbagliate = Field(bytes, 3);
    record->bnUltimoEsito = Field(bytes, 4);
    return record;
}

void cRecordBase::WriteRecord(qint32 nPosition, const cRecordSpec& oRecord) {
    if (!m_file)
        throw BadFile();
    const qint64 offset = OffsetOf(nPosition);
    RecordBytes bytes{};
    PutField(bytes, 0, oRecord.nVisualizzate);
    PutField(bytes, 1, oRecord.nTralasciate);
    PutField(bytes, 2, oRecord.nEsatte);
    PutField(bytes, 3, oRecord.nSbagliate);
    PutField(bytes, 4, oRecord.bnUltimoEsito);
    // Records skipped over when the file grows must read as zeros, so extend explicitly.
    if (m_file->size() < offset && !m_file->resize(offset))
        throw BadFile(m_file->errorString());
    if (!m_file->seek(offset) || m_file->write(bytes.data(), RecordLength) != RecordLength)
        throw BadFile(m_file->errorString());
}

void cRecordBase::ClearRecord(qint32 nPosition) {
    WriteRecord(nPosition, cRecordSpec());
}
