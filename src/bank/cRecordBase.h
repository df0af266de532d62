#pragma once

#include "cRecordSpec.h"

#include <QFile>
#include <QString>
#include <memory>

// The statistics record file: record n (from 1) is the 20 bytes at offset (n - 1) * 20. Every read
// and write is one positioned, unbuffered transfer; nothing is cached.
class cRecordBase {
public:
    static constexpr int RecordLength = 20;

    ~cRecordBase();

    bool CreateNew(const QString& NewFileName);         // false if the file exists
    bool OpenExisting(const QString& ExistingFileName); // false if the file is missing
    void CloseRecordBase();

    // BadFile when closed. Reads past the end give zeros; writes past the end extend the file
    // (skipped records read as zeros).
    std::shared_ptr<cRecordSpec> ReadRecord(qint32 nPosition);
    void WriteRecord(qint32 nPosition, const cRecordSpec& oRecord);
    void ClearRecord(qint32 nPosition);

    QString FileName() const { return m_fileName; }
    bool Initialized() const { return m_file != nullptr; }

private:
    bool OpenFile(const QString& path);

    std::unique_ptr<QFile> m_file;
    QString m_fileName;
};

using RecordBasePtr = std::shared_ptr<cRecordBase>;
