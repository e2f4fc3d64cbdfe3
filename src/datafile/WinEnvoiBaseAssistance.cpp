/*
 * Checks the details of a base to send, zips the base, and builds and sends the mail that carries
 * the zip. The steps are separate and the caller chains them: the path EcrireZipAssistance gives
 * back must be put in FichierJoint before EnvoyerMailAssistance, which reads the zip again from
 * disk. The connection settings come from a hook shared by the whole program, asked at each
 * sending.
 */
#include "datafile/WinEnvoiBaseAssistance.h"

#include "framework/base/ChaineUnicode.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/EntitesHtml.h"
#include "platform/LectureBornee.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace envoiassistance {

bool Vide(const std::string& texte)
{
    // An empty text also gives npos, so it counts as blank.
    return texte.find_first_not_of(" \t\r\n") == std::string::npos;
}

// A free text as HTML in US-ASCII: markup characters escaped, others as references of the entity table.
std::string EnHtml(const std::string& texte)
{
    return TFragmentHtml::TexteEnHtml(nullptr, texte, CodePageUsAscii);
}

std::string CleEnHtml(const char* cle)
{
    return EnHtml(TraduireCle(cle));
}

std::string Marqueur(bool variante)
{
    return variante ? " VS" : "";
}

// The key's text is escaped here, but valeurHtml goes in as it is: callers pass free text through
// EnHtml first.
std::string Paragraphe(const char* cle, const std::string& valeurHtml)
{
    return "    <p>" + CleEnHtml(cle) + " " + valeurHtml + "</p>\r\n";
}

} // namespace envoiassistance

CrochetsEnvoiBaseAssistance& CrochetsDeLEnvoiBaseAssistance()
{
    // One instance for the whole program; the reference returned lets other code install the
    // settings routine.
    static CrochetsEnvoiBaseAssistance crochets;
    return crochets;
}

// The tests run in the order of their codes and stop at the first failure. Only presence is
// checked, not the form of the telephone or address.
int32_t ControlerInfosEnvoiBase(const TypeInfosEnvoiBase& infos)
{
    using envoiassistance::Vide;
    std::error_code erreur;
    // With an error code the test does not throw: a path that cannot be examined answers 1, like a
    // missing file.
    if (infos.Fichier.empty() || !fs::is_regular_file(infos.Fichier, erreur))
        return 1;
    // all_of is true on an empty list, so no lines at all and only blank lines both answer 2.
    if (std::all_of(infos.Description.begin(), infos.Description.end(), Vide))
        return 2;
    if (Vide(infos.NomEtablissement))
        return 3;
    if (Vide(infos.NomExpediteur))
        return 4;
    if (Vide(infos.Telephone))
        return 5;
    if (Vide(infos.AdresseDestinataire))
        return 6;
    return 0;
}

std::string SupprimerCaractere(char caractere, const std::string& texte)
{
    std::string r = texte;
    r.erase(std::remove(r.begin(), r.end(), caractere), r.end());
    return r;
}

std::string SupprimerEspaces(const std::string& texte)
{
    return SupprimerCaractere(' ', texte);
}

std::string CompleterA12(const std::string& texte)
{
    std::string r = texte;
    // "ABC" gets 9 blanks. An empty text becomes 12 blanks, which the comparison below turns back
    // into an empty one.
    if (r.size() < 12)
        r.append(12 - r.size(), ' ');
    return r == std::string(12, ' ') ? std::string() : r;
}

std::string AdresseAssistance()
{
    return TraduireCle("WinEnvoiBaseAssistanceAdresse");
}

std::string NomZipAssistance(const std::string& fichierBase)
{
    fs::path nom = fs::path(fichierBase).filename();
    // Only the last extension is replaced: "ecole.v2.dat" gives "ecole.v2.zip".
    nom.replace_extension(".zip");
    return TChaineUnicode::FromWide(TChaineUnicode::Utf8ToWide(nom.string()), CodePageUsAscii);
}

EtatArchive EcrireZipAssistance(const TypeInfosEnvoiBase& infos, const fs::path& dossier, std::string& fichierJoint,
                                std::string* enCause, const std::function<void(int32_t)>& progression)
{
    std::error_code erreur;
    // This overload reports through its error code instead of throwing; the result returned is
    // that of the zip's writing alone.
    fs::create_directories(dossier, erreur);
    const fs::path zip = dossier / NomZipAssistance(infos.Fichier);
    // The durable writer replaces the previous zip of the same name only once the new one is whole.
    const EtatArchive etat = EcrireArchiveZip(
        zip, {{fs::path(infos.Fichier).filename().string(), fs::path(infos.Fichier)}}, TailleMaxBaseAssistance, enCause,
        progression);
    // Lue is the success state for a writing too. In any other state fichierJoint keeps its former
    // value.
    if (etat == EtatArchive::Lue)
        fichierJoint = zip.string();
    return etat;
}

std::string PageMailAssistance(const TypeInfosEnvoiBase& infos)
{
    using namespace envoiassistance;
    const std::string titre = CleEnHtml("WinEnvoiBaseAssistanceTitre");
    std::string page;
    page += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n";
    page += "<html>\r\n";
    page += "  <head>\r\n";
    page += "    <meta http-equiv=\"Content-Type\"\r\n";
    page += "          content=\"text/html; charset=us-ascii\">\r\n";
    page += "    <title>" + titre + "</title>\r\n";
    page += "  </head>\r\n";
    page += "  <body>\r\n";
    // The contact is optional: ControlerInfosEnvoiBase does not ask for it, and its paragraph is
    // left out when empty.
    if (!infos.Contact.empty())
        page += Paragraphe("WinEnvoiBaseAssistanceNomContact", EnHtml(infos.Contact));
    const TypeVersion& b = infos.VersionBase;
    const TypeVersion& p = infos.VersionProgramme;
    // The base's version is shown only when a base was found and it differs from the program's, by
    // its numbers or by the variant flag alone.
    if (b.Majeure != 0 && (!VersionsEgales(b, p, 4) || infos.VarianteBase != infos.VarianteProgramme))
        page += Paragraphe("WinEnvoiBaseAssistanceVersionBase", TexteVersionComplete(b) + Marqueur(infos.VarianteBase));
    page += Paragraphe("WinEnvoiBaseAssistanceVersionLogiciel",
                       TexteVersionComplete(p) + Marqueur(infos.VarianteProgramme));
    page += Paragraphe("WinEnvoiBaseAssistanceNomEtablissement", EnHtml(infos.NomEtablissement));
    page += Paragraphe("WinEnvoiBaseAssistanceNomExpediteur", EnHtml(infos.NomExpediteur));
    page += Paragraphe("WinEnvoiBaseAssistanceTelephone",
                       EnHtml(infos.Telephone) + " " +
                           CleEnHtml(infos.Direct ? "WinEnvoiBaseAssistanceDirect" : "WinEnvoiBaseAssistanceStandard"));
    page += "    <p></p>\r\n";
    page += "    <p>" + CleEnHtml("WinEnvoiBaseAssistanceDescription") + "</p>\r\n";
    std::string description;
    // CR LF goes between lines, not after the last: three lines give two breaks.
    for (size_t i = 0; i < infos.Description.size(); ++i)
        description += (i == 0 ? "" : "\r\n") + infos.Description[i];
    // Escaped before the <br> tags are added; the other way round, the tags themselves would be
    // escaped and shown as text.
    const std::string echappee = EnHtml(description);
    std::string html;
    for (size_t i = 0; i < echappee.size(); ++i) {
        // At the last character compare sees one character only and does not match, so nothing is
        // read past the end. "a", CR LF, "b" becomes "a<br>", CR LF, "b"; the extra increment
        // steps over the LF.
        if (echappee.compare(i, 2, "\r\n") == 0) {
            html += "<br>\r\n";
            ++i;
        } else {
            html += echappee[i];
        }
    }
    // Cut last, so that tags and entity references count in the length.
    page += CouperTexteAvecRetourChariot("<p><code>" + html + "</code></p>", 998, rcWindows) + "\r\n";
    page += "  </body>\r\n";
    page += "</html>";
    return page;
}

std::optional<TCourrielHtml> CourrielAssistance(const TypeInfosEnvoiBase& infos)
{
    const std::optional<std::string> zip = LireFichierBorne(infos.FichierJoint, TailleMaxBaseAssistance);
    if (!zip)
        return std::nullopt;
    TCourrielHtml c;
    const TypeVersion& v = infos.VersionProgramme;
    c.NomLogiciel = NomVersion(v);
    c.VersionLogiciel = c.NomLogiciel + " Version " + TexteVersionComplete(v);
    // Converted to the code page rather than through EnHtml: a subject is not HTML, and entity
    // references would appear there literally.
    c.Sujet = TraduireCleDansPageDeCode("WinEnvoiBaseAssistanceTitre", CodePageUsAscii);
    c.Destinataires = {"<" + infos.AdresseDestinataire + ">"};
    c.Html = PageMailAssistance(infos);
    TPieceJointe piece;
    piece.TypeContenu = "application/zip";
    piece.EnTete = "Content-Disposition: attachment; filename=\"" + fs::path(infos.FichierJoint).filename().string() + "\"";
    piece.Octets = *zip;
    c.PiecesJointes.push_back(std::move(piece));
    return c;
}

ResultatMailAssistance EnvoyerMailAssistance(const TypeInfosEnvoiBase& infos, std::string* erreur)
{
    // The mail is built before the settings are asked for, so an unreadable zip is reported even
    // when no settings exist.
    const std::optional<TCourrielHtml> courriel = CourrielAssistance(infos);
    if (!courriel)
        return ResultatMailAssistance::ZipIllisible;
    const auto& reglages = CrochetsDeLEnvoiBaseAssistance().ReglagesSmtp;
    // Calling an empty std::function throws, hence the test: no hook and a hook without settings
    // both end as Indisponible.
    const std::optional<TServeurSmtp> serveur = reglages ? reglages() : std::nullopt;
    if (!serveur)
        return ResultatMailAssistance::Indisponible;
    const ResultatEnvoiSmtp r = EnvoyerCourriel(*serveur, *courriel);
    // The text is written only when a sending was tried and failed; the two earlier returns leave
    // it untouched.
    if (!r.Envoye && erreur)
        *erreur = r.Erreur;
    return r.Envoye ? ResultatMailAssistance::Envoye : ResultatMailAssistance::NonEnvoye;
}
