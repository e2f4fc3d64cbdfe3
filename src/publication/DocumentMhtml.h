#pragma once

#include "publication/ObjetMime.h"

#include <string>

// An HTML page with its pictures as one MIME document (multipart/related, RFC 2557): its first section is
// the page, US-ASCII in "7bit".
class TDocumentMhtml : public TObjetMimeMultipart {
public:
    explicit TDocumentMhtml(const std::string& frontiere);
    // The page of section 0, its lines kept under 998 characters.
    void DefinirHtml(const std::string& html);
};
