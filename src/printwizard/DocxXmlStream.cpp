/*
 * Collects the XML of one part in a string, starting with the declaration. The string is written
 * to the device as UTF-8 whenever FlushIfLarge finds 65536 characters gathered, and again at End.
 */
#include "DocxXmlStream.h"

namespace {
constexpr qsizetype kBlock = 1 << 16;
}

DocxXmlStream::DocxXmlStream(QIODevice& device) : m_device(device), m_xml(&m_text) {
    m_text.reserve(kBlock + kBlock / 4);
    m_text = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)");
}

void DocxXmlStream::FlushIfLarge() {
    if (m_text.size() >= kBlock)
        Flush();
}

void DocxXmlStream::End() {
    m_xml.writeEndDocument();
    Flush();
}

void DocxXmlStream::Flush() {
    m_device.write(m_text.toUtf8());
    m_text.truncate(0);
}
