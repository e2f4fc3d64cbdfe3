/*
 * Turns the text of a help description into a TDescriptionAide, or into nothing plus a French
 * reason for the refusal. ChargerDescriptionAide checks the key, looks for its .aide file in the
 * aides folder and reads it; LireDescriptionAide then hands the text to a Lecteur, which works
 * through it line by line. Propriete picks the parser for a line, and the first refusal ends the
 * whole reading, so a caller gets a complete description or none. Positions in the name tables
 * serve as enum values, bit numbers and array indexes, so their order matters.
 */
#include "framework/base/DescriptionAide.h"

#include "framework/base/ModuleDeLangue.h"

#include <charconv>
#include <fstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The position of a name is cast to TProprieteAide, so the order must stay that of the enum. It is
// also the order in which a text must give its properties, and positions 5 to 9 are the box kinds
// kept in Genres[0] to Genres[4].
constexpr std::array<std::string_view, NombreProprietesAide> NomsProprietes = {
    "Header", "TexteRiche", "Titre", "LargeurEditeur", "HauteurEditeur", "Aucun",
    "Boite", "Information", "Confirmation", "Aide", "TypeCourant",
};
constexpr std::array<std::string_view, 5> NomsTypes = {"QxAucun", "QxBoite", "QxInformation", "QxConfirmation",
                                                       "QxAide"};
// The position is the bit number in a button set: QxBYes is bit 1, QxBInterrompre bit 10. Moving a
// name changes its bit, and a 16-bit set leaves room up to position 15.
constexpr std::array<std::string_view, 11> NomsBoutons = {"QxBAucun", "QxBYes",   "QxBYesToAll", "QxBNo",
                                                          "QxBNoToAll", "QxBCancel", "QxBOK",   "QxBRetry",
                                                          "QxBFermer",  "QxBCreer",  "QxBInterrompre"};

std::string_view Rogner(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Well-formed UTF-8, without control characters but tab (and line feeds where allowed).
bool TexteAcceptable(std::string_view s, bool lignes)
{
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && !(lignes && (c == '\n' || c == '\r')))
                return false;
            if (c == 0x7F)
                return false;
            ++i;
            continue;
        }
        size_t n = 0;
        uint32_t cp = 0;
        if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + n >= s.size())
            return false;
        for (size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Each length has a smallest code point, so a longer spelling of a shorter one is refused,
        // C0 80 for 0 for instance. E2 82 AC gives 2, 0x82, then 0x20AC, which is above 0x800 and
        // passes. Surrogates and values over 0x10FFFF are refused too.
        const uint32_t minimum = n == 1 ? 0x80 : n == 2 ? 0x800 : 0x10000;
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

// Serves for one reading: the position never goes back and Lire moves the description out. It
// keeps a view of the text and a reference to the reason, so both must outlive it.
class Lecteur {
public:
    Lecteur(std::string_view texte, std::string& raison) : FTexte(texte), FRaison(raison) {}

    std::optional<TDescriptionAide> Lire()
    {
        if (FTexte.size() > TailleMaxDescriptionAide)
            return Refuser("description trop grande");
        // The whole text is checked before any line is split, so the parsers below need not look
        // for malformed bytes. No line has been read yet, hence the reason without a number.
        if (!TexteAcceptable(FTexte, true))
            return RefuserSansLigne("le texte n'est pas de l'UTF-8 valide");
        // Blank lines and lines starting with # are skipped here only; inside a << block
        // TexteRiche reads the lines itself and keeps them. A text with no property at all gives
        // an empty description, not a refusal.
        while (LigneSuivante()) {
            const std::string_view ligne = Rogner(FLigne);
            if (ligne.empty() || ligne.front() == '#')
                continue;
            if (!Propriete(ligne))
                return std::nullopt;
        }
        return std::move(FDescription);
    }

private:
    // FLigne is left without its line feed but may still end in a carriage return. A line feed at
    // the very end of the text does not open one more empty line.
    bool LigneSuivante()
    {
        if (FPosition >= FTexte.size())
            return false;
        const size_t fin = FTexte.find('\n', FPosition);
        FLigne = FTexte.substr(FPosition, fin == std::string_view::npos ? std::string_view::npos : fin - FPosition);
        FPosition = fin == std::string_view::npos ? FTexte.size() : fin + 1;
        ++FNumero;
        return true;
    }

    std::nullopt_t Refuser(const std::string& quoi)
    {
        FRaison = "ligne " + std::to_string(FNumero) + " : " + quoi;
        return std::nullopt;
    }
    std::nullopt_t RefuserSansLigne(const std::string& quoi)
    {
        FRaison = quoi;
        return std::nullopt;
    }
    static std::string Cite(std::string_view s)
    {
        // Only what the reason can show safely: a bounded, printable excerpt.
        std::string c(s.substr(0, 40));
        for (char& x : c)
            if (static_cast<unsigned char>(x) < 0x20)
                x = ' ';
        return "« " + c + (s.size() > 40 ? "…" : "") + " »";
    }

    bool Propriete(std::string_view ligne)
    {
        // Only the first = separates, so the value may contain others. Boite.Boutons = [QxBOK]
        // gives principal Boite, champ Boutons and valeur [QxBOK].
        const size_t egal = ligne.find('=');
        if (egal == std::string_view::npos)
            return Refuser("« = » attendu"), false;
        const std::string_view nom = Rogner(ligne.substr(0, egal));
        const std::string_view valeur = Rogner(ligne.substr(egal + 1));
        const size_t point = nom.find('.');
        const std::string_view principal = nom.substr(0, point);
        const std::string_view champ = point == std::string_view::npos ? std::string_view() : nom.substr(point + 1);
        size_t index = 0;
        while (index < NomsProprietes.size() && NomsProprietes[index] != principal)
            ++index;
        if (index == NomsProprietes.size())
            return Refuser("propriété " + Cite(principal) + " inconnue"), false;
        // Each property in one run, in the published order.
        if (FCourante != index) {
            // Tested before the order, because a property coming back is always behind the current
            // one too and would otherwise get the less exact reason.
            if (FVues[index])
                return Refuser("propriété " + Cite(principal) + " déjà donnée"), false;
            if (FCourante != SIZE_MAX && index < FCourante)
                return Refuser("propriété " + Cite(principal) + " hors de son ordre (après "
                               + std::string(NomsProprietes[FCourante]) + ")"),
                       false;
            FVues[index] = true;
            FCourante = index;
            FChamps.clear();
        }
        const auto p = static_cast<TProprieteAide>(index);
        const bool composee = p == TProprieteAide::Header || (index >= 5 && index <= 9);
        // The two sides are equal in both wrong cases: a compound property without a field and a
        // simple one with a field.
        if (composee == champ.empty())
            return Refuser(composee ? "champ attendu après " + Cite(principal)
                                    : "la propriété " + Cite(principal) + " n'a pas de champ"),
                   false;
        if (composee) {
            for (const std::string& vu : FChamps)
                if (vu == champ)
                    return Refuser("champ " + Cite(nom) + " déjà donné"), false;
            FChamps.emplace_back(champ);
        }
        switch (p) {
        case TProprieteAide::Header: return ChampEnTete(champ, valeur);
        case TProprieteAide::TexteRiche: return TexteRiche(valeur);
        case TProprieteAide::Titre: {
            std::string titre;
            if (!Chaine(valeur, titre))
                return false;
            FDescription.Titre = std::move(titre);
            return true;
        }
        case TProprieteAide::LargeurEditeur:
        case TProprieteAide::HauteurEditeur: {
            int32_t n = 0;
            if (!Entier(valeur, 0, TailleMaxEditeur, n))
                return false;
            (p == TProprieteAide::LargeurEditeur ? FDescription.LargeurEditeur : FDescription.HauteurEditeur) = n;
            return true;
        }
        case TProprieteAide::TypeCourant: {
            for (size_t t = 0; t < NomsTypes.size(); ++t)
                if (NomsTypes[t] == valeur) {
                    FDescription.TypeCourant = static_cast<uint8_t>(t);
                    return true;
                }
            return Refuser("genre de boîte " + Cite(valeur) + " inconnu"), false;
        }
        default: return ChampGenre(index - 5, champ, valeur);
        }
    }

    bool Entier(std::string_view valeur, int32_t min, int32_t max, int32_t& n)
    {
        const char* fin = valeur.data() + valeur.size();
        const auto r = std::from_chars(valeur.data(), fin, n);
        // from_chars takes no leading blank or plus sign and stops at the first character that is
        // no digit, so 12px is refused by the pointer test; a number too big for int32_t fails
        // through ec.
        if (valeur.empty() || r.ec != std::errc() || r.ptr != fin)
            return Refuser("nombre entier attendu au lieu de " + Cite(valeur)), false;
        if (n < min || n > max)
            return Refuser("nombre " + Cite(valeur) + " hors des bornes " + std::to_string(min) + " à "
                           + std::to_string(max)),
                   false;
        return true;
    }

    bool Chaine(std::string_view valeur, std::string& sortie)
    {
        if (valeur.size() < 2 || valeur.front() != '\'' || valeur.back() != '\'')
            return Refuser("texte entre apostrophes attendu"), false;
        sortie.clear();
        for (size_t i = 1; i + 1 < valeur.size(); ++i) {
            // An apostrophe inside must be doubled and counts once: 'l''aide' gives l'aide. The
            // test on i + 2 keeps the closing apostrophe from serving as the second of a pair, so
            // ''' is refused.
            if (valeur[i] == '\'') {
                if (i + 2 >= valeur.size() || valeur[i + 1] != '\'')
                    return Refuser("apostrophe non doublée dans le texte"), false;
                ++i;
            }
            sortie += valeur[i];
        }
        return true;
    }

    bool Booleen(std::string_view valeur, bool& b)
    {
        if (valeur == "Vrai")
            b = true;
        else if (valeur == "Faux")
            b = false;
        else
            return Refuser("« Vrai » ou « Faux » attendu au lieu de " + Cite(valeur)), false;
        return true;
    }

    // [QxBYes, QxBNo] sets bits 1 and 3, which is 10, and [] gives 0. bits may be partly filled on
    // a refusal, so ChampGenre passes a local and copies it only on success.
    bool Ensemble(std::string_view valeur, uint16_t& bits)
    {
        if (valeur.size() < 2 || valeur.front() != '[' || valeur.back() != ']')
            return Refuser("ensemble de boutons entre crochets attendu"), false;
        bits = 0;
        std::string_view reste = Rogner(valeur.substr(1, valeur.size() - 2));
        while (!reste.empty()) {
            const size_t virgule = reste.find(',');
            const std::string_view element = Rogner(reste.substr(0, virgule));
            // The search starts at 1, so QxBAucun is not accepted as a member of a set.
            size_t code = 1;
            while (code < NomsBoutons.size() && NomsBoutons[code] != element)
                ++code;
            if (code == NomsBoutons.size())
                return Refuser("bouton " + Cite(element) + " inconnu"), false;
            if (bits & (1u << code))
                return Refuser("bouton " + Cite(element) + " donné deux fois"), false;
            bits = static_cast<uint16_t>(bits | (1u << code));
            if (virgule == std::string_view::npos)
                break;
            reste = Rogner(reste.substr(virgule + 1));
            // Without this test the loop would end on an empty rest and [QxBOK,] would pass.
            if (reste.empty())
                return Refuser("bouton attendu après la virgule"), false;
        }
        return true;
    }

    bool ChampEnTete(std::string_view champ, std::string_view valeur)
    {
        TEnTeteTexte& e = FDescription.Header ? *FDescription.Header : FDescription.Header.emplace();
        if (champ == "Unite") {
            if (valeur == "Pixels")
                e.Unite = TUniteEnTete::Pixels;
            else if (valeur == "Centimetres")
                e.Unite = TUniteEnTete::Centimetres;
            else if (valeur == "Pouces")
                e.Unite = TUniteEnTete::Pouces;
            else
                return Refuser("unité " + Cite(valeur) + " inconnue"), false;
            return true;
        }
        const struct {
            std::string_view nom;
            int32_t TEnTeteTexte::*membre;
            int32_t min;
        } champs[] = {
            {"LargeurPage", &TEnTeteTexte::LargeurPage, 1}, {"HauteurPage", &TEnTeteTexte::HauteurPage, 1},
            {"MargeGauche", &TEnTeteTexte::MargeGauche, 0}, {"MargeDroite", &TEnTeteTexte::MargeDroite, 0},
            {"MargeHaut", &TEnTeteTexte::MargeHaut, 0},     {"MargeBas", &TEnTeteTexte::MargeBas, 0},
        };
        for (const auto& c : champs)
            if (c.nom == champ)
                return Entier(valeur, c.min, PageMaxTwips, e.*c.membre);
        return Refuser("champ " + Cite(champ) + " inconnu de Header"), false;
    }

    bool ChampGenre(size_t genre, std::string_view champ, std::string_view valeur)
    {
        auto& decrit = FDescription.Genres[genre];
        if (!decrit)
            decrit.emplace();
        if (champ == "Possible") {
            bool b = false;
            if (!Booleen(valeur, b))
                return false;
            decrit->Possible = b;
            return true;
        }
        if (champ == "Boutons") {
            uint16_t bits = 0;
            if (!Ensemble(valeur, bits))
                return false;
            decrit->Boutons = bits;
            return true;
        }
        return Refuser("champ " + Cite(champ) + " inconnu de " + std::string(NomsProprietes[5 + genre])), false;
    }

    bool TexteRiche(std::string_view valeur)
    {
        if (valeur != "<<") {
            std::string texte;
            if (!Chaine(valeur, texte))
                return false;
            FDescription.TexteRiche = std::move(texte);
            return true;
        }
        const size_t debut = FNumero;
        std::string texte;
        // A block is copied with no trimming: >> closes it only when alone on its line without
        // blanks. Each line, the last included, ends in a line feed, so CRLF text comes out with
        // LF.
        while (LigneSuivante()) {
            std::string_view ligne = FLigne;
            if (!ligne.empty() && ligne.back() == '\r')
                ligne.remove_suffix(1);
            if (ligne == ">>") {
                FDescription.TexteRiche = std::move(texte);
                return true;
            }
            texte.append(ligne);
            texte += '\n';
        }
        // The reading has reached the end of the text by now, so the number goes back to the line
        // that opened the block.
        FNumero = debut;
        return Refuser("texte commencé par « << » sans ligne « >> » de fin"), false;
    }

    std::string_view FTexte;
    std::string& FRaison;
    size_t FPosition = 0;
    size_t FNumero = 0;
    std::string_view FLigne;
    TDescriptionAide FDescription;
    std::array<bool, NombreProprietesAide> FVues{};
    size_t FCourante = SIZE_MAX;
    std::vector<std::string> FChamps;
};

} // namespace

bool TDescriptionAide::Donnee(TProprieteAide p) const
{
    switch (p) {
    case TProprieteAide::Header: return Header.has_value();
    case TProprieteAide::TexteRiche: return TexteRiche.has_value();
    case TProprieteAide::Titre: return Titre.has_value();
    case TProprieteAide::LargeurEditeur: return LargeurEditeur.has_value();
    case TProprieteAide::HauteurEditeur: return HauteurEditeur.has_value();
    case TProprieteAide::TypeCourant: return TypeCourant.has_value();
    // The box kinds, positions 5 to 9, share one array, with the same offset of 5 as in Lecteur.
    default: return Genres[static_cast<size_t>(p) - 5].has_value();
    }
}

std::optional<TDescriptionAide> LireDescriptionAide(std::string_view texte, std::string& raison)
{
    raison.clear();
    return Lecteur(texte, raison).Lire();
}

bool CleAideValide(std::string_view cle)
{
    // The key becomes a file name. Letters, digits, _, - and . include no path separator, so the
    // name cannot lead into another folder.
    if (cle.empty() || cle.size() > 200 || cle == "." || cle == "..")
        return false;
    for (char c : cle) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
                        || c == '-' || c == '.';
        if (!ok)
            return false;
    }
    return true;
}

std::optional<fs::path> DossierAides()
{
    const auto module = DossierDuModule(ModuleDeRessourcesProgramme());
    if (!module)
        return std::nullopt;
    return *module / "aides";
}

// absente separates two kinds of failure: true when the key leads to no text at all (bad key, no
// folder, no regular file), false when a file is there but cannot be read or its text is refused.
std::optional<TDescriptionAide> ChargerDescriptionAide(std::string_view cle, std::string& raison, bool& absente)
{
    absente = false;
    if (!CleAideValide(cle)) {
        raison = "la clé n'est pas un nom de texte d'aide";
        absente = true;
        return std::nullopt;
    }
    const auto dossier = DossierAides();
    std::error_code ec;
    const fs::path chemin = dossier ? *dossier / (std::string(cle) + ".aide") : fs::path();
    if (!dossier || !fs::is_regular_file(chemin, ec)) {
        raison = "aucun texte d'aide n'est enregistré sous cette clé";
        absente = true;
        return std::nullopt;
    }
    std::ifstream flux(chemin, std::ios::binary);
    // One byte over the limit is enough for Lire to see that the file is too large, without
    // loading it whole.
    std::string texte(TailleMaxDescriptionAide + 1, '\0');
    if (flux)
        flux.read(texte.data(), static_cast<std::streamsize>(texte.size()));
    // A file shorter than the buffer sets eofbit and failbit on a normal read, so testing the
    // stream itself would refuse it; bad() does not.
    if (!flux.is_open() || flux.bad()) {
        raison = "fichier illisible";
        return std::nullopt;
    }
    // Only the bytes read are kept; the zero padding would be refused as control characters.
    texte.resize(static_cast<size_t>(flux.gcount()));
    return LireDescriptionAide(texte, raison);
}
