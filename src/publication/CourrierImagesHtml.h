#pragma once

#include "publication/CourrierHtml.h"

#include <memory>
#include <string>
#include <string_view>

// An HTML mail whose pages are pictures: the pictures inline in the mail (cid references), and the same page
// as an attached printable MHTML version. Either part can be switched off; with both off the mail is a single
// text/html part.
class TCourrierImagesHtml : public TCourrierHtml {
public:
    // The mail's boundary is "CorpsEMail" + `frontiere`, its printable version's "VersionImprimable" + it.
    TCourrierImagesHtml(const std::string& frontiere, bool avecImagesCorps, bool avecVersionImprimable);

    std::unique_ptr<TDocumentMhtml> VersionImprimable;
    std::string NomVersionImprimable; // "Version imprimable.mhtml" until the caller names it
    std::string IntroductionHtml;     // before the pictures of the mail
    std::string ImagesCorps;          // the mail's picture blocks
    std::string ImagesVersionImprimable;
    bool AvecVersionImprimable;
    bool AvecImagesCorps;

    // A picture section (its bytes in base64, named by `nom` reduced to [A-Za-z0-9_.-]) and its block in the
    // mail, or in the printable version; nothing, and none returned, when that part is switched off.
    TSectionMime* AjouterImageCorps(std::string_view image, const std::string& typeContenu, bool largeurPage,
                                    const std::string& legende, const std::string& texteAlternatif,
                                    const std::string& nom, const std::string& encodage);
    TSectionMime* AjouterImageVersionImprimable(std::string_view image, const std::string& typeContenu,
                                                bool largeurPage, const std::string& legende,
                                                const std::string& texteAlternatif, const std::string& nom,
                                                const std::string& encodage);
    // The pages of the mail and of its printable version (US-ASCII), and the attachment of the latter.
    void Finaliser();

private:
    TSectionMime* AjouterImage(TObjetMimeMultipart& document, bool enLigne, std::string_view image,
                               const std::string& typeContenu, const std::string& nom, const std::string& encodage);
};

// The HTML block of one picture: its image by cid, alternative text (escaped), the page's width when asked,
// then the caption (HTML) when there is one.
std::string BlocImageHtml(const std::string& nom, const std::string& texteAlternatif, bool largeurPage,
                          const std::string& legende);
// A picture's name reduced to letters, digits, "_", "." and "-" (others become "_").
std::string NomImageMime(std::string_view nom);
