/*
 * Creates the page's section at construction, so it stays first and DefinirHtml can fill it later.
 */
#include "publication/DocumentMhtml.h"

TDocumentMhtml::TDocumentMhtml(const std::string& frontiere)
    : TObjetMimeMultipart("multipart/related", frontiere, "", "text/html")
{
    AjouterSection("text/html; charset=\"us-ascii\"", "7bit");
}

void TDocumentMhtml::DefinirHtml(const std::string& html)
{
    Section(0)->Corps = EnvelopperLignesHtml(html);
}
