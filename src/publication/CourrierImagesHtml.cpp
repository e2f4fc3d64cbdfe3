/*
 * Builds a mail made of pictures, with a printable copy attached. Each picture added gives two
 * things that must agree: an HTML block appended to a string and a MIME section, tied by the same
 * reduced name as cid and Content-ID. Finaliser then joins the strings into pages and folds the
 * printable document into one section of the mail. It must therefore come after the last picture,
 * and after the subject, the introduction and the attachment's name are set.
 */
#include "publication/CourrierImagesHtml.h"

#include "framework/base/Dictionnaire.h"
#include "framework/base/EntitesHtml.h"

namespace courrierimageshtml {

// The text of RFC 2557 (MHTML), cited in the attachment's content type.
constexpr const char* AdresseRfc2557 = "https://www.rfc-editor.org/rfc/rfc2557.txt";

// The charset declared here must stay in step with HtmlEnUsAscii in Finaliser and with the content
// type TDocumentMhtml gives section 0.
std::string EnTetePage(const std::string& objet)
{
    return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
           "<html>\r\n"
           "  <head>\r\n"
           "    <meta http-equiv=\"Content-Type\"\r\n"
           "          content=\"text/html; charset=us-ascii\">\r\n"
           "    <title>" +
           TNoeudTexteHtml::EchapperHtml(objet, false) +
           "</title>\r\n"
           "  </head>\r\n"
           "  <body>\r\n";
}

constexpr const char* FinPage = "  </body>\r\n</html>";

} // namespace courrierimageshtml

// Works on UTF-8 bytes: the lead byte of an accented letter gives the "_" and its continuation
// bytes are skipped, so "Été 1.png" becomes "_t__1.png".
std::string NomImageMime(std::string_view nom)
{
    std::string r;
    for (const char c : nom) {
        const auto u = static_cast<unsigned char>(c);
        // A character of several bytes becomes one "_".
        if ((u & 0xC0) == 0x80)
            continue;
        const bool garde = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '_' ||
                           c == '.' || c == '-';
        r += garde ? c : '_';
    }
    return r;
}

std::string BlocImageHtml(const std::string& nom, const std::string& texteAlternatif, bool largeurPage,
                          const std::string& legende)
{
    // The name goes in unescaped: both callers pass it through NomImageMime first, so it holds no
    // quote or angle bracket that could end the attribute.
    std::string r = "    <div>\r\n      <img src=\"cid:" + nom + "\"\r\n           alt=\"" +
                    TNoeudTexteHtml::EchapperHtml(texteAlternatif, true) + "\"";
    if (largeurPage)
        r += "\r\n           width=\"100%\"";
    r += ">\r\n";
    if (!legende.empty())
        r += "      <span>" + legende + "</span>\r\n";
    return r + "    </div>\r\n";
}

// The printable document is created even when switched off, so Finaliser can fill it without a
// test. The two prefixes keep the boundaries distinct, which matters because one document ends up
// nested inside the other.
TCourrierImagesHtml::TCourrierImagesHtml(const std::string& frontiere, bool avecImagesCorps, bool avecVersionImprimable)
    : TCourrierHtml("CorpsEMail" + frontiere),
      VersionImprimable(std::make_unique<TDocumentMhtml>("VersionImprimable" + frontiere)),
      NomVersionImprimable(TraduireCle("CourrierImagesHtml_RS_NomVersionImprimable")),
      AvecVersionImprimable(avecVersionImprimable),
      AvecImagesCorps(avecImagesCorps)
{
}

// The body is written in base64 whatever `encodage` says, so the caller passes the value that
// matches. An empty image still gets its section and headers, only without a body.
TSectionMime* TCourrierImagesHtml::AjouterImage(TObjetMimeMultipart& document, bool enLigne, std::string_view image,
                                                const std::string& typeContenu, const std::string& nom,
                                                const std::string& encodage)
{
    TSectionMime* section = document.AjouterSection(typeContenu + "; name=\"" + nom + "\"", encodage);
    if (enLigne)
        section->Entetes.push_back("Content-Disposition: inline");
    section->Entetes.push_back("Content-ID: <" + nom + ">");
    if (!image.empty())
        section->Corps = Base64DeFlux(image);
    section->Entetes.push_back("Content-Description: " + nom);
    section->Entetes.push_back("Content-Location: " + nom);
    return section;
}

TSectionMime* TCourrierImagesHtml::AjouterImageCorps(std::string_view image, const std::string& typeContenu,
                                                     bool largeurPage, const std::string& legende,
                                                     const std::string& texteAlternatif, const std::string& nom,
                                                     const std::string& encodage)
{
    // Leaves before touching ImagesCorps, so no block can point to a missing section; callers must
    // expect a null pointer.
    if (!AvecImagesCorps)
        return nullptr;
    const std::string n = NomImageMime(nom);
    ImagesCorps += BlocImageHtml(n, texteAlternatif, largeurPage, legende);
    return AjouterImage(*this, true, image, typeContenu, n, encodage);
}

TSectionMime* TCourrierImagesHtml::AjouterImageVersionImprimable(std::string_view image, const std::string& typeContenu,
                                                                 bool largeurPage, const std::string& legende,
                                                                 const std::string& texteAlternatif,
                                                                 const std::string& nom, const std::string& encodage)
{
    // The section returned below belongs to the printable document and must not be used after
    // Finaliser, which cuts it out.
    if (!AvecVersionImprimable)
        return nullptr;
    const std::string n = NomImageMime(nom);
    ImagesVersionImprimable += BlocImageHtml(n, texteAlternatif, largeurPage, legende);
    return AjouterImage(*VersionImprimable, false, image, typeContenu, n, encodage);
}

// To be called once per mail: a second call would add another attachment, written from a printable
// document whose pictures are already gone.
void TCourrierImagesHtml::Finaliser()
{
    using namespace courrierimageshtml;
    const std::string tete = EnTetePage(Objet);
    DefinirHtml(HtmlEnUsAscii(tete + IntroductionHtml + ImagesCorps + FinPage));
    VersionImprimable->DefinirHtml(HtmlEnUsAscii(tete + ImagesVersionImprimable + FinPage));
    if (!AvecVersionImprimable)
        return;
    // "7bit" holds for the whole attachment because its page is US-ASCII and its pictures are
    // base64.
    TSectionMime* piece = AjouterSection(std::string("text/mhtml ; Cf. ") + AdresseRfc2557, "7bit");
    piece->Entetes.push_back("Content-Disposition: attachment; filename=\"" +
                             ChaineEntreGuillemets(NomVersionImprimable) + "\"");
    // Must precede the cut below, which leaves only the page in section 0.
    piece->Corps = VersionImprimable->Ecrire({}, true);
    // Its text now lives in the attachment: the pictures are not kept twice.
    VersionImprimable->Sections.resize(1);
}
