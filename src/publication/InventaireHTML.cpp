/*
 * Lists the folder of one category of the site and turns each file name that decodes into a record
 * of one of two tables, XML companions or HTML pages. Inventorier recreates the table, reads the
 * folder, then hands each name to AjouterFichierPublie, which checks it, fills the table's own
 * record in place and adds it. The inventory of companions can delete files of the site, so it is
 * not a plain read. Regenerer works apart from the tables: it reads one companion and passes its
 * text to a hook.
 */
#include "publication/InventaireHTML.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/EntitesHtml.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/records/GenresRessources.h"
#include "model/records/JoursOuvres.h"
#include "platform/LectureBornee.h"
#include "publication/SauvegardeurXML.h"
#include "publication/SiteHTML.h"
#include "councils/WinSessionConseil.h"
#include "publication/WinPublication.h"
#include "platform/TexteAscii.h"
#include "settings/InfosBase.h"

#include <algorithm>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace fs = std::filesystem;

namespace inventairehtml {

// Each pointer is both the table's handle and its current record, the buffer read and written
// through it. One obtained before an inventory or LibererInventaire must not be used after it.
TFichierPublie* FichiersXML = nullptr;
TFichierPublie* FichiersHTML = nullptr;

constexpr uint16_t MType = offsetof(TFichierPublie, Type), MCategorie = offsetof(TFichierPublie, Categorie),
                   MGenre = offsetof(TFichierPublie, Genre), MRessource = offsetof(TFichierPublie, Ressource),
                   MPosition = offsetof(TFichierPublie, PositionPeriode), MNom = offsetof(TFichierPublie, Nom),
                   MNomFichier = offsetof(TFichierPublie, NomFichier), MDebut = offsetof(TFichierPublie, DateDebut),
                   MFin = offsetof(TFichierPublie, DateFin), MSemaines = offsetof(TFichierPublie, Semaines),
                   MModifie = offsetof(TFichierPublie, Modifie), MCle1 = offsetof(TFichierPublie, Cle1),
                   MCle2 = offsetof(TFichierPublie, Cle2);

// Largeur is the member's size in bytes, written by hand at each use; resizing a member of
// TFichierPublie means changing it there too.
struct TPartieCle {
    uint16_t Membre;
    uint32_t Largeur;
    TComparaisonCle Comparer;
};

// A non-unique index of the parts given, in order.
void DefinirIndex(TFichierPublie* t, int32_t index, std::initializer_list<TPartieCle> parties)
{
    XiDefinirIndex(t, index, int32_t(parties.size()), false);
    // Key parts are numbered from 1, and the order of the list is the order of comparison: the
    // second part counts only between records equal on the first.
    int32_t partie = 0;
    for (const TPartieCle& p : parties)
        XiDefinirCle(t, index, ++partie, reinterpret_cast<uint8_t*>(t) + p.Membre, p.Largeur, p.Comparer);
}

TFichierPublie* CreerTableXML()
{
    const TPartieCle categorie{MCategorie, 1, ComparerOctet}, nom{MNom, 51, ComparerChainesCourtes},
        debut{MDebut, 8, ComparerReels}, fin{MFin, 8, ComparerReels}, modifie{MModifie, 1, ComparerOctet};
    TFichierPublie* t = nullptr;
    XiCreerTable(t, 0, sizeof(TFichierPublie), 4);
    DefinirIndex(t, IndexFichiersXML::Nom, {categorie, nom, debut, fin});
    DefinirIndex(t, IndexFichiersXML::Modifie,
                 {categorie, modifie, {MCle1, 8, ComparerReels}, {MCle2, 8, ComparerReels}, nom});
    DefinirIndex(t, IndexFichiersXML::ModifieNom, {categorie, modifie, nom, debut, fin});
    DefinirIndex(t, IndexFichiersXML::Type, {{MType, 1, ComparerOctet}, categorie, nom,
                                             {MPosition, 4, ComparerCardinaux}, {MSemaines, 7, ComparerZones}});
    return t;
}

TFichierPublie* CreerTableHTML()
{
    TFichierPublie* t = nullptr;
    XiCreerTable(t, 0, sizeof(TFichierPublie), 1);
    DefinirIndex(t, IndexFichiersHTML,
                 {{MCategorie, 1, ComparerOctet}, {MGenre, 1, ComparerOctet}, {MRessource, 4, ComparerCardinaux}});
    return t;
}

void Detruire(TFichierPublie*& t)
{
    if (t != nullptr)
        XiDetruireTable(t);
    t = nullptr;
}

// The local date and time of the last write, to the second; 0 when it can't be read, and the file
// is still listed.
double DateDeFichier(const fs::directory_entry& e)
{
    std::error_code erreur;
    const auto temps = e.last_write_time(erreur);
    if (erreur)
        return 0;
    // The file clock may count from another epoch than the system clock, so the file's age is
    // carried over from one to the other: a file written 60 seconds before now on its own clock
    // gets the system's now less 60 seconds.
    const auto systeme = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        temps - fs::file_time_type::clock::now() + std::chrono::system_clock::now());
    const std::time_t t = std::chrono::system_clock::to_time_t(systeme);
    std::tm local{};
    localtime_r(&t, &local);
    return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec, 0);
}

// The record of the resource of a genre of the site (0 for none).
uint32_t RessourceDeGenreWeb(uint8_t genre, uint32_t ident)
{
    // Genre 1 of the site gives 2 and genre 4 gives 5; from 5 on the table has no entry and the
    // identifier is taken as a council session's. NomDeRessourceWeb must keep the same table.
    static constexpr uint8_t GenresEx[] = {0, 2, 3, 4, 5};
    if (genre < std::size(GenresEx))
        return RessourceExDIdent(GenresEx[genre], ident);
    return SessionConseilDIdent(ident);
}

std::string NomDeRessourceWeb(uint8_t genre, uint32_t ressource, uint32_t ident)
{
    static constexpr uint8_t GenresEx[] = {0, 2, 3, 4, 5};
    if (genre < std::size(GenresEx))
        return NomRessourceEx(GenresEx[genre], ressource, 2, 0);
    return NomSessionConseilPubliee(ident);
}

// The date of an open day (its rank among the open days, from 0) of a week of the year.
double DateJourOuvre(int32_t semaine, int32_t rang)
{
    // Week 1 adds nothing; week 3 adds 14 days to the first day of the year, then the offset of
    // the open day of that rank.
    return InfosBase().DateDebutAnnee + 7.0 * (semaine - 1) + JourOuvreDeRang(NumeroBaseCouranteDemande, rang);
}

int32_t NombreJoursOuvresBase()
{
    int32_t n = 0;
    for (const bool ouvert : InfosBase().JoursOuvres)
        n += ouvert ? 1 : 0;
    // At least 1, so that the last rank, this number less one, is never negative even with no open
    // day in the base.
    return std::max(1, n);
}

int32_t PremiereSemaine(const TypeDomaineHebdomadaire& s)
{
    for (int w = 1; w <= 55; ++w)
        if (s.Contient(w))
            return w;
    return 0;
}

int32_t DerniereSemaine(const TypeDomaineHebdomadaire& s)
{
    for (int w = 55; w >= 1; --w)
        if (s.Contient(w))
            return w;
    return 0;
}

uint32_t Inventorier(TFichierPublie*& table, TFichierPublie* (*creer)(), uint8_t categorie, bool compagnon)
{
    Detruire(table);
    // The table is recreated before the root is looked at: with no root the caller gets an empty
    // table, not the records of the last category.
    table = creer();
    const TCheminsPublication c = CalculerChemins();
    if (c.Racine.empty())
        return 0;
    const fs::path dossier = c.Racine / CategorieSite(categorie).Dossier;
    std::error_code erreur;
    // The names first, the folder read once; a file is decoded (and possibly purged) after the listing.
    std::vector<std::pair<std::string, double>> fichiers;
    // With erreur given, a missing folder yields no entry rather than an exception, and the
    // inventory is empty. Extensions are compared in capitals, so .Xml counts too.
    for (const fs::directory_entry& e : fs::directory_iterator(dossier, erreur)) {
        const std::string nom = e.path().filename().string();
        const std::string extension = MajusculesAscii(e.path().extension().string());
        if ((compagnon ? extension == ".XML" : extension == ".HTML") && e.is_regular_file(erreur))
            fichiers.emplace_back(nom, DateDeFichier(e));
    }
    for (const auto& [nom, date] : fichiers)
        AjouterFichierPublie(table, nom, categorie, compagnon, date);
    return XiNombreArticles(table);
}

} // namespace inventairehtml

TFichierPublie* TableFichiersXML() { return inventairehtml::FichiersXML; }
TFichierPublie* TableFichiersHTML() { return inventairehtml::FichiersHTML; }

void LibererInventaire()
{
    inventairehtml::Detruire(inventairehtml::FichiersXML);
    inventairehtml::Detruire(inventairehtml::FichiersHTML);
}

void InventorierCategorie(uint8_t categorie)
{
    // Companions first: their pass deletes older "R" pages, and the listing of the pages made
    // afterwards no longer meets them.
    InventorierFichiersXML(categorie);
    InventorierFichiersHTML(categorie);
}

uint32_t InventorierFichiersXML(uint8_t categorie)
{
    return inventairehtml::Inventorier(inventairehtml::FichiersXML, inventairehtml::CreerTableXML, categorie, true);
}

uint32_t InventorierFichiersHTML(uint8_t categorie)
{
    return inventairehtml::Inventorier(inventairehtml::FichiersHTML, inventairehtml::CreerTableHTML, categorie, false);
}

bool AjouterFichierPublie(TFichierPublie* table, const std::string& nomFichier, uint8_t categorie, bool compagnon,
                          double dateFichier)
{
    using namespace inventairehtml;
    using S = TNomPublie::TSorte;
    // The refusals down to the resource test come before any deletion, so a name that doesn't
    // decode, belongs to another category or has lost its resource leaves its files in place.
    const std::optional<TNomPublie> n = DecoderNomPublie(nomFichier);
    if (table == nullptr || !n || (compagnon ? n->Sorte != S::Compagnon && n->Sorte != S::CompagnonSansPeriode
                                             : n->Sorte != S::Page))
        return false;
    const uint8_t genre = categorie == CategoriePublication::SessionsConseil ? GenreRessourceWeb::SessionConseil : n->Genre;
    if (CategorieDeGenreWeb(genre) != categorie)
        return false;
    const uint32_t ressource = RessourceDeGenreWeb(genre, n->Ident);
    if (ressource == 0)
        return false;
    const TCheminsPublication chemins = CalculerChemins();
    const fs::path dossier = chemins.Racine / CategorieSite(categorie).Dossier;
    if (compagnon) {
        // An older companion without period goes with its pictures; so does the older "R" page of any companion.
        SupprimerFichierDuSite(chemins.Racine, dossier, "R" + n->Base + ".html");
        if (n->Sorte == S::CompagnonSansPeriode) {
            SupprimerCompagnon(chemins.Racine, categorie, n->NomSansExtension);
            return false;
        }
    }
    TFichierPublie* t = table;
    // The record still holds the last file's values. Zeroing it leaves Modifie at 0, the start and
    // end dates of a page at 0, and Cle1 and Cle2 equal, so the Modifie index goes on to the name.
    std::memset(static_cast<void*>(t), 0, sizeof *t);
    t->Type = n->Type;
    t->Categorie = categorie;
    t->Genre = genre;
    t->Ressource = ressource;
    t->Periode = 1;
    t->DateFichier = dateFichier;
    cadre::PoserTexte(t, MNomFichier, 256, n->NomSansExtension);
    const std::string nom = NomDeRessourceWeb(genre, ressource, n->Ident);
    cadre::PoserTexte(t, MNom, 51, nom);
    cadre::PoserTexte(t, offsetof(TFichierPublie, NomHtml), 256, TFragmentHtml::TexteEnHtml(nullptr, nom, CodePageUsAscii));
    TypeDomaineHebdomadaire semaines = n->Semaines;
    std::vector<uint32_t> calendriers{0};
    if (compagnon && n->Type == TypePublication::EmploiPeriode) {
        const uint32_t periode = PeriodeDIdent(n->IdentPeriode);
        if (periode == 0) {
            // Its period is gone: the companion goes with its pictures.
            SupprimerCompagnon(chemins.Racine, categorie, n->NomSansExtension);
            return false;
        }
        t->Periode = periode;
        t->PositionPeriode = XiPositionDeArticle(HandlePeriodes(), periode, IndexPeriodeDomaine);
        // A period covering the whole year keeps calendar 0 alone; any other is checked further
        // down against each calendar tied to it.
        if (!EstDomaineAnneeComplete(DomaineSemainesPeriode(periode))) {
            calendriers.clear();
            PourChaqueCalendrierDePeriode(periode, [&](uint32_t c) {
                calendriers.push_back(c);
                return 0;
            });
            // A period tied to no calendar is published for the calendar of every week.
            if (calendriers.empty())
                calendriers.push_back(0);
        }
        semaines = semaines | DomaineSemainesPeriode(periode);
    }
    const bool annee = semaines == InfosBase().SemainesAnnee;
    if (compagnon && categorie == CategoriePublication::SessionsConseil) {
        // The name gives day offsets within the week, added as they stand: week 3 and day 2 fall
        // 14 + 2 = 16 days after the start of the year. The weeks are not widened to 1 to 55 here,
        // unlike in the two other branches.
        t->DateDebut = InfosBase().DateDebutAnnee + 7.0 * (PremiereSemaine(semaines) - 1) + n->JourDebut;
        t->DateFin = InfosBase().DateDebutAnnee + 7.0 * (DerniereSemaine(semaines) - 1) + n->JourFin;
        t->Modifie = SessionConseilModifieeDepuis(ressource, dateFichier) ? 1 : 0;
    } else if (compagnon) {
        const int32_t ouverts = NombreJoursOuvresBase();
        // Both dates are taken before the weeks are widened to 1 to 55: in a year of 52 weeks the
        // last one starts 7 * 51 = 357 days in, while week 55 would give 378.
        t->DateDebut = DateJourOuvre(PremiereSemaine(semaines), 0);
        t->DateFin = DateJourOuvre(DerniereSemaine(semaines), ouverts - 1);
        if (annee)
            semaines = TypeDomaineHebdomadaire::DeA(1, 55);
        static constexpr uint8_t GenresPublication[] = {0, 2, 3, 4, 5};
        const uint8_t genrePublication = n->Type == TypePublication::EmploiSemaine ? GenrePublication::ActualiseHTML
                                                                                   : GenrePublication::HTML;
        for (uint32_t calendrier : calendriers)
            if (genre < std::size(GenresPublication) &&
                PublicationAFaire(GenresPublication[genre], ressource, genrePublication, semaines, calendrier))
                t->Modifie = 1;
    } else if (annee) {
        semaines = TypeDomaineHebdomadaire::DeA(1, 55);
    }
    t->Semaines = semaines;
    return XiAjouter(t);
}

CrochetsInventaireHTML& CrochetsDeLInventaireHTML()
{
    static CrochetsInventaireHTML crochets;
    return crochets;
}

bool Regenerer(const TFichierARegenerer& f)
{
    if (f.Type == 0 || (f.Type == TypePublication::EmploiPeriode && f.Periode == 0))
        return false;
    // Trailing spaces are cut: "Abc  " has its last other character at 2, so 3 characters stay.
    // With nothing but spaces the search gives npos, npos + 1 wraps to 0 and the name comes out
    // empty, which is refused below.
    const std::string nom = f.NomFichier.substr(0, f.NomFichier.find_last_not_of(' ') + 1);
    const TCheminsPublication c = CalculerChemins();
    const fs::path dossier = c.Racine / CategorieSite(f.Categorie).Dossier;
    if (nom.empty() || !EstFichierDuSite(c.Racine, dossier, nom + ".xml"))
        return false;
    // The companion is read up to a size limit; when no text comes back, or when no hook is set,
    // the answer is false.
    const std::optional<std::string> compagnon = LireFichierBorne(dossier / (nom + ".xml"), TailleMaxDocumentGrille);
    const auto& republier = CrochetsDeLInventaireHTML().Republier;
    return compagnon && republier && republier(f, *compagnon);
}
