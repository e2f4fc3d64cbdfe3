/*
 * Gives a published timetable site its names and folders, and writes, copies and deletes its
 * files. A resource, a publication type, a period and a set of weeks are encoded into a file name,
 * and DecoderNomPublie reads such a name back, so the encoders and the decoder must change
 * together. CalculerChemins derives every folder from the index path kept in the base's
 * parameters, or from the base's own path when none is kept. Deletion goes through the decoder, so
 * a file whose name it cannot read is left alone. Pictures without a name suffix are renamed in a
 * deferred pass: a flag raised after loading is consumed by MettreAJourFichiersImages.
 */
#include "publication/SiteHTML.h"

#include "datafile/ApresChargement.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinSessionConseil.h"
#include "datafile/CadreTables.h"
#include "datafile/FichiersBase.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "framework/files/Disque.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/OperationsEleves.h"
#include "platform/EcritureSure.h"
#include "platform/LectureBornee.h"
#include "platform/RegistryStore.h"
#include "platform/TexteAscii.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace sitehtml {

constexpr const char* CleRacinesConfirmees = "Software\\Tarvesk\\Racines de publication";
// A name of the site is a few dozen characters: anything much longer is no name of ours.
constexpr size_t LongueurMaxNom = 80;

// Read once, at first use, from the language module.
const std::array<TCategorieSite, CategoriePublication::Nombre>& Categories()
{
    static const std::array<TCategorieSite, CategoriePublication::Nombre> categories = [] {
        // Rows are picked by category value, so their order must follow CategoriePublication. The
        // first key becomes a folder name on disk, which means the translated text decides where a
        // category is written and where it is looked for later.
        const struct {
            const char *Dossier, *Pluriel, *Singulier, *Cadres;
        } cles[CategoriePublication::Nombre] = {
            {"WinWebProfesseurs", "WinWebProfesseurs", "WinWebUnProfesseur", "50%,50%"},
            {"WinWebClasses", "WinWebClasses", "WinWebUneClasse", "50%,50%"},
            {"WinWebSalles", "WinWebSalles", "WinWebUneSalle", "50%,50%"},
            {"WinWebElevesSansAccent", "WinWebElevesSansAccent", "WinWebUnEleve", "50%,50%"},
            {"WinWebSessionsMin", "WinWebConseilsDeClasse", "WinWebUneSession", "100%,0%"},
        };
        std::array<TCategorieSite, CategoriePublication::Nombre> c;
        for (size_t i = 0; i < c.size(); ++i)
            c[i] = {TraduireCle(cles[i].Dossier), TraduireCle(cles[i].Pluriel), TraduireCle(cles[i].Singulier),
                    cles[i].Cadres};
        return c;
    }();
    return categories;
}

// Tests the bounds before the characters, so a name that is too short gives false instead of a
// read past its end.
bool Chiffres(std::string_view t, size_t debut, size_t n)
{
    if (debut + n > t.size())
        return false;
    return std::all_of(t.begin() + std::ptrdiff_t(debut), t.begin() + std::ptrdiff_t(debut + n),
                       [](char c) { return c >= '0' && c <= '9'; });
}

bool Hexa(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// Does no checking of its own: callers first make sure the n characters exist and are digits. The
// longest field read is seven digits, which fits in 32 bits.
uint32_t Nombre(std::string_view t, size_t debut, size_t n)
{
    uint32_t v = 0;
    for (size_t i = debut; i < debut + n; ++i)
        v = v * 10 + uint32_t(t[i] - '0');
    return v;
}

// "S" then a week code of 13 or 14 digits at `pos`; the position after it.
std::optional<size_t> LireSemaines(std::string_view u, size_t pos, TypeDomaineHebdomadaire& semaines)
{
    if (pos >= u.size() || u[pos] != 'S')
        return std::nullopt;
    size_t fin = pos + 1;
    while (fin < u.size() && Hexa(u[fin]))
        ++fin;
    // These are the two lengths CodeSemaines produces: 13 digits hold 52 bits, for weeks 1 to 52,
    // and weeks 53 to 55 need a fourteenth.
    const size_t n = fin - pos - 1;
    if (n != 13 && n != 14)
        return std::nullopt;
    uint64_t v = 0;
    for (size_t i = pos + 1; i < fin; ++i)
        v = v << 4 | uint64_t(u[i] <= '9' ? u[i] - '0' : u[i] - 'A' + 10);
    // Weeks 1 to 55 only: bit 55 and up of the code would be weeks past 56.
    if (v >> 55)
        return std::nullopt;
    // In the code, bit 0 is week 1; the shift makes the bit number equal the week number.
    // "S0000000000005" gives v = 5, shifted to 10, whose bits 1 and 3 are weeks 1 and 3. The range
    // test above must come before this shift, since it counts bits from 0.
    v <<= 1;
    semaines = TypeDomaineHebdomadaire::Vide();
    for (int w = 1; w <= 55; ++w)
        if (v >> w & 1)
            semaines.Inclure(w);
    return fin;
}

// Converts to the numbering that RessourceExDIdent and NomRessourceEx take. 0xFF means the genre
// is no such resource, and SuffixeNomImageDeRessource then treats the ident as a council session.
uint8_t GenreExDeGenreWeb(uint8_t genre)
{
    switch (genre) {
    case GenreRessourceWeb::Professeur: return 0;
    case GenreRessourceWeb::Classe: return 2;
    case GenreRessourceWeb::Partie: return 3;
    case GenreRessourceWeb::Salle: return 4;
    case GenreRessourceWeb::Eleve: return 5;
    default: return 0xFF;
    }
}

// Confirmations are kept per user, one registry value per root, named by the normalised path.
// Reading and writing must normalise alike, or the user would be asked again for the same folder.
bool RacineConfirmee(const fs::path& racine)
{
    return RegistryStore::User().ValueExists(CleRacinesConfirmees, racine.lexically_normal().string());
}

// Raised by DemanderMiseAJourImages and lowered once the renaming pass has returned. It lives in
// memory only, so a request not yet served ends with the program.
bool MiseAJourImages = false;
void RenommerImages();

} // namespace sitehtml

// ---- categories, kinds, genres

const TCategorieSite& CategorieSite(uint8_t categorie)
{
    // A category out of range falls back to the last one instead of making at() throw.
    return sitehtml::Categories().at(std::min<uint8_t>(categorie, CategoriePublication::Nombre - 1));
}

// Classes and their parts share one category, hence one folder. Any genre not listed lands among
// the council sessions.
uint8_t CategorieDeGenreWeb(uint8_t genre)
{
    switch (genre) {
    case GenreRessourceWeb::Professeur: return CategoriePublication::Professeurs;
    case GenreRessourceWeb::Classe:
    case GenreRessourceWeb::Partie: return CategoriePublication::Classes;
    case GenreRessourceWeb::Salle: return CategoriePublication::Salles;
    case GenreRessourceWeb::Eleve: return CategoriePublication::Eleves;
    default: return CategoriePublication::SessionsConseil;
    }
}

std::string CodeTypePublication(uint8_t type)
{
    switch (type) {
    case TypePublication::EmploiPeriode: return "ED";
    case TypePublication::EmploiSemaine: return "SE";
    case TypePublication::PlanningConseil: return "CO";
    default: return {};
    }
}

// The genre value is the index into the string, and GenreWebDeLettre returns that same index, so
// both strings must stay identical. Reordering them would change the meaning of names already on
// disk.
char LettreGenreWeb(uint8_t genre)
{
    static constexpr char Lettres[] = "PCDSEI";
    return genre < GenreRessourceWeb::Nombre ? Lettres[genre] : '\0';
}

std::optional<uint8_t> GenreWebDeLettre(char lettre)
{
    static constexpr std::string_view Lettres = "PCDSEI";
    const size_t p = Lettres.find(char(std::toupper(static_cast<unsigned char>(lettre))));
    if (lettre == '\0' || p == std::string_view::npos)
        return std::nullopt;
    return static_cast<uint8_t>(p);
}

// ---- names

std::string CodeSemaines(const TypeDomaineHebdomadaire& semaines)
{
    // Week w goes to bit w - 1, the reverse of LireSemaines: weeks 1 and 3 give 5, written
    // "0000000000005". The padding to 13 digits matters, because the decoder refuses a shorter
    // code.
    uint64_t v = 0;
    for (int w = 1; w <= 55; ++w)
        if (semaines.Contient(w))
            v |= uint64_t(1) << (w - 1);
    char texte[32];
    std::snprintf(texte, sizeof texte, "%013llX", static_cast<unsigned long long>(v));
    return texte;
}

std::string NomFichierPublication(uint32_t ident, uint8_t genre, uint8_t type, const TypeDomaineHebdomadaire& semaines)
{
    char texte[16];
    // The modulo holds the ident to seven digits, so letter and ident fill eight characters and
    // the decoder can read them at fixed positions: 42 becomes "0000042", and 12345678 becomes
    // "2345678".
    std::snprintf(texte, sizeof texte, "%c%07u", LettreGenreWeb(genre), ident % 10000000u);
    std::string nom = CodeTypePublication(type) + texte;
    // A period timetable gets no weeks here even when some are given: in its companion's name the
    // period code stands between the ident and the weeks. For the other types an empty set adds
    // nothing, leaving the ten-character base.
    if (type != TypePublication::EmploiPeriode && !semaines.EstVide())
        nom += "S" + CodeSemaines(semaines);
    return nom;
}

std::string CodePeriode(uint32_t identPeriode)
{
    // Always "P" and five digits, the width DecoderNomPublie expects: 7 gives "P00007" and 100007
    // gives the same.
    char texte[16];
    std::snprintf(texte, sizeof texte, "P%05u", identPeriode % 100000u);
    return texte;
}

// Days are not padded: 1 and 5 give "JD1JF5". The decoder accepts one or two digits for each day.
std::string CodeJours(int32_t premier, int32_t dernier)
{
    return "JD" + std::to_string(premier) + "JF" + std::to_string(dernier);
}

// Reduces a name to the characters the decoder allows in a picture's suffix: "Salle 12" gives
// "_salle_12", and punctuation is dropped. When nothing is left the result is empty rather than a
// lone "_", and RenommerImages reads that as no new name.
std::string SuffixeNomImage(std::string_view nomComplet)
{
    std::string r = "_";
    for (const char c : MinusculesAscii(NomEnAscii(nomComplet))) {
        if (c == ' ')
            r += '_';
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            r += c;
    }
    return r == "_" ? std::string() : r;
}

std::string NomPagePeriodes(uint8_t genre, uint32_t ident)
{
    char texte[16];
    std::snprintf(texte, sizeof texte, "%c%07u", LettreGenreWeb(genre), ident % 10000000u);
    return texte;
}

// Tries the shortest form first, then cuts the name from the left: type, genre letter, ident, then
// period, weeks or days depending on the type. Everything up to the extension must be consumed, so
// trailing characters refuse the name. "EDC0000042P00007S0000000000005.xml" is a companion of type
// ED, ident 42, period 7, weeks 1 and 3.
std::optional<TNomPublie> DecoderNomPublie(std::string_view nomFichier)
{
    using namespace sitehtml;
    using S = TNomPublie::TSorte;
    if (nomFichier.size() > LongueurMaxNom)
        return std::nullopt;
    const size_t point = nomFichier.rfind('.');
    if (point == std::string_view::npos)
        return std::nullopt;
    const std::string extension = MajusculesAscii(nomFichier.substr(point));
    // Parsing works on an upper-case copy, so case does not matter, while NomSansExtension keeps
    // the spelling found on disk. The length test also guards the fixed-position reads further
    // down.
    const std::string u = MajusculesAscii(nomFichier.substr(0, point));
    TNomPublie n;
    n.NomSansExtension = std::string(nomFichier.substr(0, point));
    // The period page of a resource: its letter and ident.
    if (extension == ".HTML" && u.size() == 8 && GenreWebDeLettre(u[0]) && Chiffres(u, 1, 7)) {
        n.Sorte = S::PagePeriodes;
        n.Genre = *GenreWebDeLettre(u[0]);
        n.Ident = Nombre(u, 1, 7);
        n.Base = u;
        return n;
    }
    // The page of an older naming: "R" and a companion's first ten characters.
    const bool ancienne = extension == ".HTML" && u.size() == 11 && u[0] == 'R';
    // d skips the leading "R", so one set of offsets serves both namings: in "REDC0000042.html"
    // the type is read at 1, the letter at 3 and the ident at 4.
    const size_t d = ancienne ? 1 : 0;
    if (u.size() < d + 10 || !GenreWebDeLettre(u[d + 2]) || !Chiffres(u, d + 3, 7))
        return std::nullopt;
    const std::string code = u.substr(d, 2);
    n.Type = code == "ED" ? TypePublication::EmploiPeriode : code == "SE" ? TypePublication::EmploiSemaine
           : code == "CO" ? TypePublication::PlanningConseil : 0;
    if (n.Type == 0)
        return std::nullopt;
    n.Genre = *GenreWebDeLettre(u[d + 2]);
    n.Ident = Nombre(u, d + 3, 7);
    n.Base = u.substr(d, 10);
    if (ancienne) {
        n.Sorte = S::PageAncienne;
        return n;
    }
    std::string_view reste(u);
    if (extension == ".GIF") {
        n.Sorte = S::Image;
        // The picture's suffix, lower case on disk: "_" then letters, digits and "_".
        const size_t souligne = u.find('_', 10);
        if (souligne != std::string::npos) {
            if (!std::all_of(u.begin() + std::ptrdiff_t(souligne), u.end(),
                             [](char c) { return c == '_' || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }))
                return std::nullopt;
            reste = reste.substr(0, souligne);
        }
    } else if (extension == ".XML") {
        n.Sorte = S::Compagnon;
    } else if (extension == ".HTML") {
        n.Sorte = S::Page;
    } else {
        return std::nullopt;
    }
    size_t pos = 10;
    if (n.Type == TypePublication::EmploiPeriode) {
        if (n.Sorte == S::Page) {
            const std::optional<size_t> fin = LireSemaines(reste, pos, n.Semaines);
            n.AvecSemaines = fin.has_value();
            // An empty optional never equals a size, so this one comparison refuses both a missing
            // week code and characters left after it. A page of this type therefore needs its
            // weeks and carries no period.
            return fin == reste.size() ? std::optional(n) : std::nullopt;
        }
        // An older companion without period: "S" then a week code of any length, or none.
        if (reste.size() > pos && reste[pos] == 'S' &&
            std::all_of(reste.begin() + std::ptrdiff_t(pos + 1), reste.end(), Hexa) && reste.size() - pos - 1 <= 14) {
            // Only a companion changes its kind here; a picture of the same form stays an Image.
            // The week digits are checked but not decoded, so AvecSemaines is not set and callers
            // cannot rely on Semaines.
            if (n.Sorte == S::Compagnon)
                n.Sorte = S::CompagnonSansPeriode;
            return n;
        }
        if (reste.size() < pos + 6 || reste[pos] != 'P' || !Chiffres(reste, pos + 1, 5))
            return std::nullopt;
        n.IdentPeriode = Nombre(reste, pos + 1, 5);
        const std::optional<size_t> fin = LireSemaines(reste, pos + 6, n.Semaines);
        n.AvecSemaines = fin.has_value();
        return fin == reste.size() ? std::optional(n) : std::nullopt;
    }
    // The bare base is enough for a weekly timetable, while a council planning must go on with its
    // weeks and days.
    if (pos == reste.size())
        return n.Type == TypePublication::EmploiSemaine ? std::optional(n) : std::nullopt;
    const std::optional<size_t> fin = LireSemaines(reste, pos, n.Semaines);
    if (!fin)
        return std::nullopt;
    n.AvecSemaines = true;
    if (n.Type == TypePublication::EmploiSemaine)
        return *fin == reste.size() ? std::optional(n) : std::nullopt;
    // A council planning: its days.
    pos = *fin;
    if (reste.substr(pos, 2) != "JD")
        return std::nullopt;
    size_t f = pos + 2;
    while (f < reste.size() && reste[f] >= '0' && reste[f] <= '9')
        ++f;
    // Requires one or two digits and then "JF". With "JD1JF5", f stops on the second "J",
    // JourDebut is 1, and the second scan reads 5 and must reach the end of the name. The order of
    // the two days is not compared.
    if (f == pos + 2 || f - pos - 2 > 2 || reste.substr(f, 2) != "JF")
        return std::nullopt;
    n.JourDebut = int32_t(Nombre(reste, pos + 2, f - pos - 2));
    const size_t g = f + 2;
    size_t h = g;
    while (h < reste.size() && reste[h] >= '0' && reste[h] <= '9')
        ++h;
    if (h == g || h - g > 2 || h != reste.size())
        return std::nullopt;
    n.JourFin = int32_t(Nombre(reste, g, h - g));
    return n;
}

// Looks the name up in the open base, so the result depends on the resource still being there: an
// ident that finds nothing gives an empty suffix.
std::string SuffixeNomImageDeRessource(uint8_t genre, uint32_t ident)
{
    const uint8_t ex = sitehtml::GenreExDeGenreWeb(genre);
    if (ex == 0xFF) {
        return SuffixeNomImage(NomSessionConseilPubliee(ident));
    }
    const uint32_t ressource = RessourceExDIdent(ex, ident);
    return ressource == 0 ? std::string() : SuffixeNomImage(NomRessourceEx(ex, ressource, 2, 0));
}

std::string NomSessionConseilPubliee(uint32_t ident)
{
    const uint32_t session = SessionConseilDIdent(ident);
    return session != 0 ? LibelleSessionConseil(session) : std::string();
}

// A council's course whose last change is later than the published file makes the session's pages stale.
bool SessionConseilModifieeDepuis(uint32_t session, double date)
{
    // The callback reads whichever course the walk has made current. A null course counts as
    // unchanged, and a change dated exactly like the file does not count as later.
    return ParcourirConseilsDeSession(session, [date] {
        const TCours* c = TableCoursCourante();
        return c != nullptr && c->DerniereModif > date;
    });
}

// ---- the root

std::string CheminIndexPublication()
{
    // The base's parameters keep it in their counted string.
    return Windows1252VersUtf8(InfosBase().ChaineReservee);
}

// An empty path means the default root beside the base; AppliquerRacineChoisie stores it so when
// the default index is chosen. The text is held in Windows-1252, and CheminIndexPublication
// converts it back.
void FixerCheminIndexPublication(const std::string& chemin)
{
    InfosBase().ChaineReservee = Utf8VersWindows1252(chemin);
}

// Computed afresh at each call, so a copy held by a caller goes out of date once the index path
// changes. With no base open and no stored index, every path stays empty, and callers test Racine
// for that.
TCheminsPublication CalculerChemins()
{
    TCheminsPublication c;
    const fs::path base = NomBaseCourante();
    if (!base.empty()) {
        const std::string nom = base.filename().string();
        // Drops the last four characters, taken as a dot and three letters: "Lycee.abc" gives the
        // folder "Lycee_Html" beside the base. A name of four characters or fewer is kept whole.
        c.RacineParDefaut = base.parent_path() / ((nom.size() > 4 ? nom.substr(0, nom.size() - 4) : nom) + "_Html");
        c.IndexParDefaut = c.RacineParDefaut / "index.html";
    }
    const std::string index = CheminIndexPublication();
    c.Index = index.empty() ? c.IndexParDefaut : fs::path(index);
    c.Racine = index.empty() ? c.RacineParDefaut : c.Index.parent_path();
    if (!c.Racine.empty()) {
        c.NoFrames = c.Racine / "noframes";
        c.IndexVoks = c.Racine / "indexvoks.html";
    }
    return c;
}

// Asks before touching the disk, so a refusal leaves no folder behind. The consent is recorded
// before the folder is made: if creation fails, the next try does not ask again. Only the last
// level is created, so the parent must already exist.
bool CreerRacine()
{
    const TCheminsPublication c = CalculerChemins();
    std::error_code erreur;
    if (c.Racine.empty())
        return false;
    // The program writes and deletes in the root: one this user never published into is confirmed first.
    if (!sitehtml::RacineConfirmee(c.Racine)) {
        if (AfficherMessage(true, TraduireCleFormat("SiteHTMLConfirmerRacine_S", {c.Racine.string()}), "", true, 0,
                            BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
            return false;
        RegistryStore::User().WriteString(sitehtml::CleRacinesConfirmees, c.Racine.lexically_normal().string(), "1");
    }
    if (!fs::is_directory(c.Racine, erreur) && (!fs::create_directory(c.Racine, erreur) || erreur)) {
        AfficherMessage(true, TraduireCleFormat("WinHTMLErreurCreationRepertoire", {c.Racine.string()}), "", true, 0,
                        BoutonsMessage::OK, GenreMessage::Alerte);
        return false;
    }
    return true;
}

bool CreerDossiersCategorie(uint8_t categorie)
{
    if (!CreerRacine())
        return false;
    const TCheminsPublication c = CalculerChemins();
    std::error_code erreur;
    if (!fs::is_directory(c.NoFrames, erreur) && (!fs::create_directory(c.NoFrames, erreur) || erreur)) {
        AfficherMessage(true, TraduireCle("SiteHTML_RS_ErreurNoFrames"), "", true, 0, BoutonsMessage::OK,
                        GenreMessage::Alerte);
        return false;
    }
    const std::string& dossier = CategorieSite(categorie).Dossier;
    for (const fs::path& d : {c.NoFrames / dossier, c.Racine / dossier})
        fs::create_directories(d, erreur);
    // Success is judged by the folders being there, not by what create_directories returned, since
    // that is false for a folder that already existed.
    return fs::is_directory(c.NoFrames / dossier, erreur) && fs::is_directory(c.Racine / dossier, erreur);
}

namespace sitehtml {

// Compares the text of the paths without consulting the disk: "a/./b" and "A/b" are the same, but
// two routes to one folder through a link are not.
bool MemeChemin(const fs::path& a, const fs::path& b)
{
    return MajusculesAscii(a.lexically_normal().string()) == MajusculesAscii(b.lexically_normal().string());
}

// A file name without extension of the shared pages copied with a site.
bool PageCommune(const std::string& nom)
{
    const std::string u = MajusculesAscii(nom);
    for (const char* commun : {"_BANDEAU", "_BANDEAUGENERAL", "_FONCTIONS", "_BLANK", "INDEXVOKS"})
        if (u == commun)
            return true;
    for (uint8_t c = 0; c < CategoriePublication::Nombre; ++c)
        if (u == MajusculesAscii(CategorieSite(c).Dossier))
            return true;
    return false;
}

// The pictures, companions and pages of a folder copied into another (made when missing).
void CopierDossier(const fs::path& de, const fs::path& vers)
{
    std::error_code erreur;
    fs::create_directories(vers, erreur);
    for (const fs::directory_entry& e : fs::directory_iterator(de, erreur)) {
        const std::string extension = MajusculesAscii(e.path().extension().string());
        if (e.is_regular_file(erreur) && (extension == ".GIF" || extension == ".XML" || extension.starts_with(".HTM")))
            CopierFichierSur(e.path(), vers / e.path().filename(), true);
    }
}

} // namespace sitehtml

// Copies only what it recognises: the index, the shared pages, the category folders and those
// under noframes; other files stay behind. The result speaks for the index alone, so a page or
// picture that failed to copy does not show in it.
bool CopierSite(const fs::path& ancienIndex, const fs::path& nouvelIndex)
{
    using namespace sitehtml;
    const bool copie = static_cast<bool>(CopierFichierSur(ancienIndex, nouvelIndex, true));
    const fs::path de = ancienIndex.parent_path(), vers = nouvelIndex.parent_path();
    std::error_code erreur;
    for (const fs::directory_entry& e : fs::directory_iterator(de, erreur)) {
        const std::string nom = e.path().filename().string();
        const std::string sansExtension = e.path().stem().string();
        if (sansExtension.empty())
            continue;
        if (e.is_directory(erreur)) {
            for (uint8_t c = 0; c < CategoriePublication::Nombre; ++c)
                if (MajusculesAscii(nom) == MajusculesAscii(CategorieSite(c).Dossier))
                    CopierDossier(e.path(), vers / nom);
            if (MajusculesAscii(nom) == "NOFRAMES")
                for (uint8_t c = 0; c < CategoriePublication::Nombre; ++c)
                    if (fs::is_directory(e.path() / CategorieSite(c).Dossier, erreur))
                        CopierDossier(e.path() / CategorieSite(c).Dossier, vers / "noframes" / CategorieSite(c).Dossier);
        } else if (e.is_regular_file(erreur) && PageCommune(sansExtension)) {
            CopierFichierSur(e.path(), vers / nom, true);
        }
    }
    return copie;
}

// Works from the paths as they were before the choice, then stores the new index. Going back to
// the default index moves no files and only empties the stored path.
bool AppliquerRacineChoisie(const fs::path& fichier)
{
    using namespace sitehtml;
    const TCheminsPublication c = CalculerChemins();
    const fs::path nouvelle = fichier.parent_path();
    std::error_code erreur;
    if (!MemeChemin(fichier, c.IndexParDefaut)) {
        if (fs::exists(c.Index, erreur)) {
            bool siteDeja = false;
            for (const fs::directory_entry& e : fs::directory_iterator(nouvelle, erreur))
                siteDeja = siteDeja || MajusculesAscii(e.path().stem().string()) == "_BANDEAU";
            // The question comes last in the condition, so it is asked only when the root really
            // changes and the new folder holds no "_BANDEAU" page. After a refusal, or without the
            // question, the index file alone moves.
            if (!MemeChemin(c.Racine, nouvelle) && !siteDeja &&
                AfficherMessage(true, TraduireCle("WinHTMLCopie"), "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non,
                                1) == ResultatMessage::Oui) {
                CopierSite(c.Index, fichier);
            } else if (!MemeChemin(c.Index, fichier)) {
                fs::rename(c.Index, fichier, erreur);
                // A rename cannot cross volumes; the index is then copied, and the old one removed
                // only if the copy succeeded.
                if (erreur && CopierFichierSur(c.Index, fichier, true))
                    fs::remove(c.Index, erreur);
            }
        }
        FixerCheminIndexPublication(fichier.string());
    } else {
        FixerCheminIndexPublication("");
    }
    MarquerBaseModifiee();
    return true;
}

bool ChoisirRacine()
{
    const TCheminsPublication c = CalculerChemins();
    std::error_code erreur;
    // The default folder is made beforehand so that the file chooser can be given a folder that
    // exists. creee is true only if this call made it, so a folder that was already there is never
    // removed below.
    const bool creee = c.Racine == c.RacineParDefaut && !c.Racine.empty() && !fs::exists(c.Racine, erreur) &&
                       fs::create_directories(c.Racine, erreur);
    const auto& choisir = CrochetsOuverture().ChoisirFichierEnregistrement;
    const std::optional<std::string> fichier =
        choisir ? choisir({TraduireCle("WinHTMLEnregistrerRacineHTML"), c.Racine.string(), c.Index.filename().string()})
                : std::nullopt;
    const bool confirme = fichier && !fichier->empty() && AppliquerRacineChoisie(*fichier);
    // Takes back the folder made above unless it ends up as the root. fs::remove does not delete a
    // folder with something in it, so files put there meanwhile survive.
    if (creee && !(confirme && CalculerChemins().Racine == c.RacineParDefaut))
        fs::remove(c.Racine, erreur);
    return confirme;
}

ResultatEcriture EcrireFichierPublie(const fs::path& fichier, std::string_view octets)
{
    OptionsEcriture options;
    options.Sauvegarder = false;
    return EcrireFichierSur(fichier, octets, options);
}

// The variant that shows the user a failed write; EcrireFichierPublie leaves the result to its
// caller.
bool EcrireFichierDuSite(const fs::path& fichier, std::string_view octets)
{
    const ResultatEcriture r = EcrireFichierPublie(fichier, octets);
    if (!r)
        AfficherMessage(true, TexteEchecEcriture(r, fichier.string()), "", true, 0, BoutonsMessage::OK,
                        GenreMessage::Alerte);
    return static_cast<bool>(r);
}

bool EstFichierDuSite(const fs::path& racine, const fs::path& dossier, std::string_view nom)
{
    // A plain name (no separator, no "..") of the grammar, in the root or one of its folders.
    if (nom.empty() || nom.find('/') != std::string_view::npos || nom.find('\\') != std::string_view::npos ||
        nom.find("..") != std::string_view::npos || !DecoderNomPublie(nom))
        return false;
    const fs::path r = racine.lexically_normal();
    const fs::path d = dossier.lexically_normal();
    // Compares whole path components: every one of the root's must begin the folder's. With root
    // "/site", "/site/noframes" is accepted and "/site2" refused. Normalising first resolves any
    // ".." in the folder before the comparison.
    const auto [fin, reste] = std::mismatch(r.begin(), r.end(), d.begin(), d.end());
    return !r.empty() && fin == r.end();
}

bool SupprimerFichierDuSite(const fs::path& racine, const fs::path& dossier, std::string_view nom)
{
    if (!EstFichierDuSite(racine, dossier, nom))
        return false;
    std::error_code erreur;
    const fs::path fichier = dossier / std::string(nom);
    // symlink_status does not follow links, so a link bearing a site name is not a regular file
    // and stays. The result is true only if a file was really removed.
    return fs::is_regular_file(fs::symlink_status(fichier, erreur)) && fs::remove(fichier, erreur);
}

// nomCompagnon comes without extension. Its pictures go first and the companion itself last; a
// name the decoder refuses deletes nothing.
void SupprimerCompagnon(const fs::path& racine, uint8_t categorie, const std::string& nomCompagnon)
{
    const std::optional<TNomPublie> compagnon = DecoderNomPublie(nomCompagnon + ".xml");
    if (!compagnon)
        return;
    const fs::path dossier = racine / CategorieSite(categorie).Dossier;
    const std::string nom = MajusculesAscii(nomCompagnon);
    std::error_code erreur;
    std::vector<std::string> images;
    for (const fs::directory_entry& e : fs::directory_iterator(dossier, erreur)) {
        const std::string fichier = e.path().filename().string();
        const std::optional<TNomPublie> n = DecoderNomPublie(fichier);
        if (!n || n->Sorte != TNomPublie::TSorte::Image)
            continue;
        const std::string image = MajusculesAscii(n->NomSansExtension);
        // The "_" test keeps other publications out: for "SEC0000042", "SEC0000042_6a.gif" matches
        // but "SEC0000042S0000000000005.gif" does not. The index is in range because an equal name
        // was already accepted on the left.
        if (image == nom || (image.starts_with(nom) && image[nom.size()] == '_'))
            images.push_back(fichier);
    }
    // Deletes only after the listing is finished, so the folder does not change while it is being
    // iterated.
    for (const std::string& image : images)
        SupprimerFichierDuSite(racine, dossier, image);
    // An ED page is named by its weeks without the period, so it does not share its companion's
    // name and is left in place here.
    if (compagnon->Type != TypePublication::EmploiPeriode) {
        SupprimerFichierDuSite(racine, dossier, nomCompagnon + ".html");
        SupprimerFichierDuSite(racine, racine / "noframes" / CategorieSite(categorie).Dossier, nomCompagnon + ".html");
    }
    SupprimerFichierDuSite(racine, dossier, nomCompagnon + ".xml");
}

// ---- pictures of converted bases

void DemanderMiseAJourImages() { sitehtml::MiseAJourImages = true; }

bool MiseAJourImagesDemandee() { return sitehtml::MiseAJourImages; }

void MettreAJourFichiersImages()
{
    if (!sitehtml::MiseAJourImages)
        return;
    ExecuterSousPatience(TraduireCle("SiteHTMLMiseAJourImages"), sitehtml::RenommerImages);
    sitehtml::MiseAJourImages = false;
}

namespace sitehtml {

void RenommerImages()
{
    const TCheminsPublication c = CalculerChemins();
    std::error_code erreur;
    for (uint8_t categorie = 0; categorie < CategoriePublication::Nombre; ++categorie) {
        const fs::path dossier = c.Racine / CategorieSite(categorie).Dossier;
        // With an empty root the path would be relative to the current directory, hence the first
        // test.
        if (c.Racine.empty() || !fs::is_directory(dossier, erreur))
            continue;
        std::vector<fs::path> images;
        // Lists before renaming, because the new files land in the same folder. Names already
        // holding "_" are passed over, so a second pass leaves them as they are.
        for (const fs::directory_entry& e : fs::directory_iterator(dossier, erreur))
            if (e.is_regular_file(erreur) && MajusculesAscii(e.path().extension().string()) == ".GIF" &&
                e.path().filename().string().find('_') == std::string::npos)
                images.push_back(e.path());
        for (const fs::path& image : images) {
            const std::optional<TNomPublie> n = DecoderNomPublie(image.filename().string());
            const std::string suffixe = n ? SuffixeNomImageDeRessource(n->Genre, n->Ident) : std::string();
            if (!n || suffixe.empty())
                continue;
            const std::string ancien = image.filename().string();
            const std::string nouveau = n->NomSansExtension + suffixe + ".gif";
            // Renames before touching the pages: if it fails, they still cite a picture that
            // exists. "SES0000012.gif" of a room named "Salle 12" becomes
            // "SES0000012_salle_12.gif".
            fs::rename(image, dossier / nouveau, erreur);
            if (erreur)
                continue;
            // The pages of the base name cite the picture: each is written again with its new name.
            for (const fs::path& d : {dossier, c.NoFrames / CategorieSite(categorie).Dossier}) {
                if (!fs::is_directory(d, erreur))
                    continue;
                for (const fs::directory_entry& e : fs::directory_iterator(d, erreur)) {
                    const std::string nom = e.path().filename().string();
                    // Base is upper case, so the page's name is raised too before comparing. The
                    // "S" limits this to pages whose weeks follow the base directly.
                    if (!MajusculesAscii(nom).starts_with(n->Base + "S") || !MajusculesAscii(nom).ends_with(".HTML"))
                        continue;
                    std::optional<std::string> texte = LireFichierBorne(e.path(), 16 * 1024 * 1024);
                    if (!texte)
                        continue;
                    size_t changes = 0;
                    // Resumes after the inserted name, so replaced text is not scanned again. The
                    // match is exact in case, using the picture's name as it stood on disk.
                    for (size_t p = texte->find(ancien); p != std::string::npos; p = texte->find(ancien, p + nouveau.size())) {
                        texte->replace(p, ancien.size(), nouveau);
                        ++changes;
                    }
                    if (changes > 0)
                        EcrireFichierDuSite(e.path(), *texte);
                }
            }
        }
    }
}

} // namespace sitehtml

// The load step only raises the flag and reports success; no file of the site is touched until
// MettreAJourFichiersImages runs.
void InscrireSiteHTML()
{
    VOK_UNITE_INSCRITE();
    // The pictures of a base written before 13.0.5.2 take their resource's name at the next supervision.
    InscrireEtapeApresChargement(EtapeApresChargement::ImagesHTML, [] {
        DemanderMiseAJourImages();
        return true;
    });
}
