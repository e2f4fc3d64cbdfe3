/*
 * Turns property sets into XML elements and back, and wraps four such sets with a version, an
 * image file name and notes in one document. Writing and reading mirror each other through one
 * table of type names, whose order ties an element's tag to the kind of its value. Nested sets
 * recurse in both directions. Bad content is reported by exceptions while a set is read; the
 * document reader turns the XML errors it catches into a refusal text, to which the file reader
 * adds the path.
 */
#include "publication/SauvegardeurXML.h"

#include "framework/base/Format.h"
#include "framework/base/Version.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "platform/LectureBornee.h"

#include <libxml/tree.h>

#include <array>
#include <charconv>
#include <cmath>

namespace sauvegardeurxml {

// The place of a name is the kind's number: Ecrire indexes the table with Genre, and TypeDeBalise
// returns the index, 4 for "String". A name moved or inserted would change the meaning of the
// elements, so the order must follow the tv constants.
constexpr std::array<const char*, 9> NomsTypes = {"Integer", "Cardinal", "Int64",      "Extended", "String",
                                                   "Boolean", "Proprietes", "Set",      "Blob"};

// High half of the byte first, so 0x3F gives "3F"; LireHexadecimal reads the pairs in the same
// order.
std::string Hexadecimal(const uint8_t* octets, size_t nombre)
{
    static constexpr char Chiffres[] = "0123456789ABCDEF";
    std::string r;
    r.reserve(nombre * 2);
    for (size_t i = 0; i < nombre; ++i) {
        r += Chiffres[octets[i] >> 4];
        r += Chiffres[octets[i] & 15];
    }
    return r;
}

// Always throws, which callers rely on: they go on after a failed check without a return of their
// own.
[[noreturn]] void Refuser(const std::string& cle, const std::string& element, const std::string& detail = {})
{
    throw EExceptionSauvegardeurXML(TraduireCleFormat(cle, {element, detail}));
}

// Upper- or lower-case hexadecimal, two digits per byte.
bool LireHexadecimal(std::string_view texte, std::vector<uint8_t>& octets)
{
    // An odd count cannot be cut into pairs. An empty text passes and gives no bytes, which is how
    // an empty blob is read.
    if (texte.size() % 2 != 0)
        return false;
    octets.clear();
    for (size_t i = 0; i < texte.size(); i += 2) {
        unsigned v = 0;
        const auto [fin, erreur] = std::from_chars(texte.data() + i, texte.data() + i + 2, v, 16);
        // The end must be checked as well as the error: on "3G" from_chars reads the 3, stops at
        // the G and reports success.
        if (erreur != std::errc() || fin != texte.data() + i + 2)
            return false;
        octets.push_back(static_cast<uint8_t>(v));
    }
    return true;
}

// The whole text must be the number and fit T: "12 " leaves a blank unread, "+5" is not accepted
// by from_chars, and "4294967296" overflows a uint32_t. An empty text is refused too, so a missing
// val attribute fails for the numeric kinds and for Boolean.
template <class T>
bool LireNombre(std::string_view texte, T& valeur)
{
    const char* fin = texte.data() + texte.size();
    const auto [p, erreur] = std::from_chars(texte.data(), fin, valeur);
    return erreur == std::errc() && p == fin && !texte.empty();
}

// to_chars without a precision gives the shortest text that reads back as the same double, and
// ignores the locale: 0.1 is written "0.1" with a point, as LireNombre expects.
std::string TexteReel(double v)
{
    char tampon[64];
    const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, v);
    return erreur == std::errc() ? std::string(tampon, fin) : std::string("0");
}

} // namespace sauvegardeurxml

// The comparison is exact, case included, so "integer" is refused. Since an unknown tag throws,
// the result is a valid index of the table.
uint8_t TSauvegardeurXML::TypeDeBalise(std::string_view nom)
{
    for (size_t i = 0; i < sauvegardeurxml::NomsTypes.size(); ++i)
        if (nom == sauvegardeurxml::NomsTypes[i])
            return static_cast<uint8_t>(i);
    throw EExceptionSauvegardeurXML(Format("Tag de type inconnu : %s", {nom}));
}

// Each property becomes a child named after its kind, with its name in the nom attribute. Numbers
// and Booleans go in val, while strings, sets and blobs go in the element's text; LireNiveau looks
// for each kind in the same place.
void TSauvegardeurXML::Ecrire(const TProprietes& proprietes, TNoeudXML element)
{
    using namespace sauvegardeurxml;
    for (int32_t i = 0; i < proprietes.Nombre(); ++i) {
        const auto [nom, v] = proprietes.Element(i);
        // Kinds past tvBlob have no name in the table: they are left out of the document, and the
        // test keeps the index below within bounds.
        if (v.Genre > tvBlob)
            continue;
        TNoeudXML e = element.AjouterFils(NomsTypes[v.Genre]);
        e.FixerAttribut("nom", nom);
        switch (v.Genre) {
        case tvInteger: e.FixerAttribut("val", std::to_string(v.Entier)); break;
        case tvCardinal: e.FixerAttribut("val", std::to_string(v.Cardinal)); break;
        case tvInt64: e.FixerAttribut("val", std::to_string(v.Int64)); break;
        case tvExtended: e.FixerAttribut("val", TexteReel(v.Extended)); break;
        // True is written as -1, but any number other than zero is read back as true.
        case tvBoolean: e.FixerAttribut("val", v.Booleen ? "-1" : "0"); break;
        case tvString: e.FixerTexte(v.Chaine); break;
        case tvProprietes:
            // A null set still leaves its empty element, which is read back as an empty set.
            if (v.Proprietes != nullptr)
                Ecrire(*v.Proprietes, e);
            break;
        case tvSet: e.FixerTexte(Hexadecimal(v.Ensemble.data(), v.Ensemble.size())); break;
        // A negative size counts as zero, as the cast to size_t would make it enormous.
        case tvBlob: e.FixerTexte(Hexadecimal(v.Bloc, size_t(std::max(0, v.TailleBloc)))); break;
        }
    }
}

void TSauvegardeurXML::Lire(TProprietes& proprietes, TNoeudXML element)
{
    LireNiveau(proprietes, element, 0);
}

// Reads one level and calls itself for each nested set. The set is emptied first and filled as the
// elements come, so after an exception it may hold only the properties read before the faulty one.
void TSauvegardeurXML::LireNiveau(TProprietes& proprietes, TNoeudXML element, int32_t profondeur)
{
    using namespace sauvegardeurxml;
    using TValeurProp = TProprietes::TValeurProp;
    proprietes.Vider();
    // Bounds the recursion, and so the stack a deeply nested document can use. The outermost level
    // is 0, so a set at depth ProfondeurMax is still read and the next one down is refused.
    if (profondeur > ProfondeurMax)
        Refuser("SauvegardeurXMLTropProfond_SD", element.Nom(), std::to_string(ProfondeurMax));
    for (const TNoeudXML& fils : element.Fils()) {
        // Passes over what may stand between elements, such as the line breaks and blanks of an
        // indented document.
        if (!fils.EstElement())
            continue;
        const std::string balise = fils.Nom();
        const uint8_t genre = TypeDeBalise(balise);
        const std::optional<std::string> nom = fils.Attribut("nom");
        if (!nom || nom->empty())
            Refuser("SauvegardeurXMLSansNom_S", balise);
        // An absent val becomes an empty text, which the kinds that parse val then refuse.
        // Strings, nested sets, sets and blobs do not look at it.
        const std::string val = fils.Attribut("val").value_or("");
        const auto incorrecte = [&] { Refuser("SauvegardeurXMLValeurIncorrecte_SS", balise + " « " + *nom + " »", val); };
        std::unique_ptr<TValeurProp> valeur;
        switch (genre) {
        case tvInteger: {
            int32_t n = 0;
            if (!LireNombre(val, n))
                incorrecte();
            valeur = std::make_unique<TValeurProp>(ValeurEntier(n));
            break;
        }
        case tvCardinal: {
            uint32_t n = 0;
            if (!LireNombre(val, n))
                incorrecte();
            valeur = std::make_unique<TValeurProp>(ValeurCardinal(n));
            break;
        }
        case tvInt64: {
            int64_t n = 0;
            if (!LireNombre(val, n))
                incorrecte();
            valeur = std::make_unique<TValeurProp>(ValeurInt64(n));
            break;
        }
        case tvExtended: {
            double d = 0;
            // from_chars also accepts "inf" and "nan", hence the separate test for a finite value.
            if (!LireNombre(val, d) || !std::isfinite(d))
                incorrecte();
            valeur = std::make_unique<TValeurProp>(ValeurExtended(d));
            break;
        }
        case tvBoolean: {
            int64_t n = 0;
            if (!LireNombre(val, n))
                incorrecte();
            valeur = std::make_unique<TValeurProp>(ValeurBooleen(n != 0));
            break;
        }
        case tvString: valeur = std::make_unique<TValeurProp>(ValeurChaine(fils.Texte())); break;
        case tvProprietes: {
            // The unique_ptr frees the nested set if reading it throws; it is released to the
            // value only once it has been read whole.
            auto ensemble = std::make_unique<TProprietes>();
            LireNiveau(*ensemble, fils, profondeur + 1);
            valeur = std::make_unique<TValeurProp>(ValeurProprietes(ensemble.release()));
            break;
        }
        case tvSet: {
            std::vector<uint8_t> octets;
            const std::string texte = fils.Texte();
            // A set is exactly 32 bytes, hence 64 digits, the length CreerEnsemble is told below.
            // The message quotes at most the first 80 bytes of the text, which may be long.
            if (!LireHexadecimal(texte, octets) || octets.size() != 32)
                Refuser("SauvegardeurXMLValeurIncorrecte_SS", balise + " « " + *nom + " »", texte.substr(0, 80));
            valeur = TValeurProp::CreerEnsemble(octets.data(), 32);
            break;
        }
        case tvBlob: {
            std::vector<uint8_t> octets;
            const std::string texte = fils.Texte();
            if (!LireHexadecimal(texte, octets))
                Refuser("SauvegardeurXMLValeurIncorrecte_SS", balise + " « " + *nom + " »", texte.substr(0, 80));
            valeur = TValeurProp::CreerBloc(octets.data(), int32_t(octets.size()));
            break;
        }
        }
        // Only the insertion is inside the try: a refusal from a nested level comes from the
        // switch above and goes up with its own message, not wrapped again at each level.
        try {
            proprietes.Inserer(*nom, std::move(valeur), false);
        } catch (const Exception& e) {
            // A name twice at one level, or a path into a set that is not there.
            Refuser("SauvegardeurXMLValeurIncorrecte_SS", balise + " « " + *nom + " »", e.Message);
        }
    }
}

// ---- The companion document

TDocumentGrille::TDocumentGrille()
    : Rapport(std::make_unique<TProprietes>()),
      Imprimable(std::make_unique<TProprietes>()),
      Grille(std::make_unique<TProprietes>()),
      Image(std::make_unique<TProprietes>())
{
}

TDocumentGrille::~TDocumentGrille() = default;

// The element names written here are the ones LireDocumentGrille looks for, so the two must change
// together.
std::string EcrireDocumentGrille(const TProprietes& rapport, const TProprietes& imprimable, const TProprietes& grille,
                                 const TProprietes& image, const std::string& nomBase, const std::string& renvoisHtml)
{
    TDocumentXML document;
    document.SetVersion("1.0");
    // In this encoding a character that Latin-1 lacks, such as the euro sign, can stand in the
    // document only as a character reference.
    document.SetEncodage("ISO-8859-1");
    // Set directly in the libxml2 document structure, where 1 makes the XML declaration say
    // standalone="yes".
    document.Document()->standalone = 1;
    TNoeudXML racine = document.CreerDocumentElement("Document");
    TNoeudXML vok = racine.AjouterFils("VOK");
    TypeVersion v{};
    InitialiserVersionDuProgramme(v);
    vok.FixerAttribut("Version", TexteVersion(v, true, 4, "Version"));
    vok.FixerAttribut("Copyright", TraduireCle("SauvegardeurXMLCopyright"));
    TNoeudXML parametres = racine.AjouterFils("ParametrePublication");
    for (const auto& [nom, ensemble] : {std::pair{"Rapport", &rapport}, std::pair{"Imprimable", &imprimable},
                                        std::pair{"Grille", &grille}, std::pair{"Image", &image}})
        TSauvegardeurXML::Ecrire(*ensemble, parametres.AjouterFils(nom));
    // Only the name of the image file is recorded; the image itself is not put in the document.
    racine.AjouterFils("ListeFichierGIF").AjouterFils("FichierGIF").FixerAttribut("nom", nomBase);
    // The notes are text of the document: their markup is escaped, never taken for elements.
    racine.AjouterFils("ListeRenvoisGIF").FixerTexte(renvoisHtml);
    return document.EnregistrerTexte();
}

// Fills d as it goes, so its content is meant for use only when the result is true. Each path that
// returns false has put the reason in refus.
bool LireDocumentGrille(std::string_view texte, TDocumentGrille& d, std::string& refus)
{
    TDocumentXML document;
    try {
        document.ChargerTexte(texte);
    } catch (const EXMLError& e) {
        refus = TraduireCleFormat("SauvegardeurXMLIllisible_DS", {e.Ligne, e.Message});
        return false;
    }
    const TNoeudXML racine = document.DocumentElement();
    // Returns false itself, so that a missing element is reported and the function left in one
    // statement.
    const auto manque = [&](const std::string& element) {
        refus = TraduireCleFormat("SauvegardeurXMLElementAbsent_S", {element});
        return false;
    };
    if (!racine || racine.Nom() != "Document")
        return manque("Document");
    const TNoeudXML parametres = racine.Fils("ParametrePublication");
    if (!parametres)
        return manque("ParametrePublication");
    try {
        // These three sets are required, though an empty element is enough, whereas Image below
        // may be missing. The TDocumentGrille constructor creates all four sets, and they are
        // dereferenced here without a test.
        for (const auto& [nom, ensemble] : {std::pair{"Rapport", d.Rapport.get()}, std::pair{"Imprimable", d.Imprimable.get()},
                                            std::pair{"Grille", d.Grille.get()}}) {
            const TNoeudXML e = parametres.Fils(nom);
            if (!e)
                return manque(nom);
            TSauvegardeurXML::Lire(*ensemble, e);
        }
        const TNoeudXML image = parametres.Fils("Image");
        // Tells a document without an image set from one whose set is empty; d.Image is left as it
        // was when the element is absent.
        d.AvecImage = static_cast<bool>(image);
        if (image)
            TSauvegardeurXML::Lire(*d.Image, image);
    } catch (const EXMLError& e) {
        refus = e.Message;
        return false;
    }
    // The version is optional: without a VOK element d.Version keeps its value, and without the
    // attribute it becomes empty.
    if (const TNoeudXML vok = racine.Fils("VOK"))
        d.Version = vok.Attribut("Version").value_or("");
    const TNoeudXML fichiers = racine.Fils("ListeFichierGIF");
    // A missing list gives an empty node instead of being asked for a child, so one test below
    // covers both absences.
    const TNoeudXML fichier = fichiers ? fichiers.Fils("FichierGIF") : TNoeudXML();
    if (!fichier)
        return manque("ListeFichierGIF/FichierGIF");
    // Only the element is required: without its nom attribute the name is empty and the document
    // is still accepted.
    d.NomFichierGIF = fichier.Attribut("nom").value_or("");
    const TNoeudXML renvois = racine.Fils("ListeRenvoisGIF");
    d.RenvoisHtml = renvois ? renvois.Texte() : std::string();
    return true;
}

bool LireFichierDocumentGrille(const std::filesystem::path& fichier, TDocumentGrille& document, std::string& refus)
{
    EtatLecture etat = EtatLecture::Lu;
    // The size limit applies while the file is read, before any XML is parsed; etat then says why
    // no text came back.
    const std::optional<std::string> texte = LireFichierBorne(fichier, TailleMaxDocumentGrille, &etat);
    std::string raison;
    if (texte && LireDocumentGrille(*texte, document, raison))
        return true;
    // When the text was read, raison already holds the explanation given by LireDocumentGrille and
    // must not be replaced.
    if (!texte)
        raison = TraduireCle(etat == EtatLecture::TropGrand ? "SauvegardeurXMLTropGrand" : "SauvegardeurXMLFichierIllisible");
    refus = TraduireCleFormat("SauvegardeurXMLRefus_SS", {fichier.string(), raison});
    return false;
}
