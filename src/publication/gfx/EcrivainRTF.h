#pragma once

// The RTF a letter is stored as: one canonical form, every paragraph and run with its whole format, so that
// reading what we wrote and writing it again gives the same bytes. Text outside US-ASCII goes as cp1252
// escapes, or as Unicode escapes with "?" for other readers.

#include <string>

class QTextDocument;

class EcrivainRTF {
public:
    static std::string Ecrire(const QTextDocument& document);
};
