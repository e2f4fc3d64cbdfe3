/*
 * Prints identity sheets for teachers or guardians: one class serves both through FGenre, and two
 * thin subclasses fix that value. DisposerLignes has Personnes gather the people of the scope
 * picked on the printer panel, each read from the tables into a TPersonneFicheIdentite, and
 * LignesFichesIdentite turns them into typed lines. When a line is painted, every column's
 * callback draws from FCourante, and the line's type decides which merged cells appear. Portee,
 * Adresse and DessinerCellule rely on the same column numbers and line types, so a change to the
 * grid has to be made in all three. Reading people changes the current record of the tables, hence
 * the guards around the loops.
 */
#include "printing/lists/ui/FicImpFicheIdentite.h"

#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinAffResponsable.h"
#include "lists/WinTri.h"
#include "lists/ui/FicAffInfosProfesseurIdent.h"
#include "model/records/Civilites.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/TablesReference.h"
#include "model/records/WinPays.h"
#include "printing/lists/VclQrReport.h"
#include "printing/lists/ui/FicImpInfosEleveIdent.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <cmath>

namespace fic_imp_fiche_identite {

namespace F = FormatTexteBande;
using Genre = GenreFicheIdentite;
// The resolution at which the address is measured, as the printer draws it.
constexpr double Resolution = 600;
// Index handed to InfosGenre in Personnes to reach the selection of the teacher list.
constexpr uint8_t GenreProfesseurs = 2;

TParametresFicheImpListe Parametres(Genre genre)
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = genre == Genre::Professeur ? "FicImpProfesseurFicheIdentTitreFenetre"
                                                   : "FicImpResponsableFicheIdentTitreFenetre";
    // The page title reuses the window title's key, so this copy has to follow the choice above.
    p.CleTitrePage = p.CleTitreFenetre;
    p.AvecOptions = false;
    p.LignesDisposees = true;
    p.CoeffHauteurLigne = 1.0;
    p.Largeur = 553;
    p.Hauteur = 395;
    return p;
}

// The first byte of a field is its length, so the count passed is that byte plus one: a length of
// 5 gives 6. The sum is made as an int and narrowed to 16 bits, so a length of 255 gives 256
// instead of wrapping to 0.
std::string Texte(const uint8_t* champ) { return cadre::LireTexte(champ, 0, uint16_t(champ[0] + 1)); }

// Strips spaces and tabs at both ends and leaves inner ones alone; a text made only of blanks
// gives an empty string.
std::string SansBlancs(const std::string& texte)
{
    const size_t debut = texte.find_first_not_of(" \t");
    if (debut == std::string::npos)
        return {};
    // For two spaces, "ab" and one space, debut is 2 and the last kept index is 3, so the length
    // is 3 - 2 + 1 = 2. The test above guarantees that a kept character exists.
    return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

// The non-empty parts, trimmed, joined by a space.
std::string Joindre(std::initializer_list<std::string> parties)
{
    std::string resultat;
    for (const std::string& p : parties) {
        // Trimming comes before the empty test, so a blank part adds no separator: "Mme", " " and
        // "Durand" give "Mme Durand".
        const std::string t = SansBlancs(p);
        if (!t.empty())
            resultat += (resultat.empty() ? "" : " ") + t;
    }
    return resultat;
}

// "All" is tested first and wins over the extraction; the selection is the fallback when neither
// flag is set.
uint8_t SourceChoisie(const TQxSkinImprimante& p)
{
    return p.RessourceTout() ? SourceProfesseurs::Tous
           : p.RessourceExtraction() ? SourceProfesseurs::Extraits
                                     : SourceProfesseurs::Selection;
}
// Same order of precedence as SourceChoisie, with the guardian list's own constants.
uint8_t FiltreChoisi(const TQxSkinImprimante& p)
{
    return p.RessourceTout() ? FiltreResponsables::Tous
           : p.RessourceExtraction() ? FiltreResponsables::Extraits
                                     : FiltreResponsables::Selection;
}

// Counts by really filling a list, with the sort and source values that Personnes also uses, then
// frees it. Each call therefore costs a full build of the list.
uint32_t NombreProfesseurs(uint8_t source)
{
    TypeContenuListeProfesseurs contenu;
    GardePointeursProfesseurs garde;
    RemplirContenuListeProfesseurs(contenu, EtatTriListes().TriProfesseursImpression, source);
    const uint32_t n = NombreLignesProfesseurs(contenu);
    LibererContenuListeProfesseurs(contenu);
    return n;
}

uint32_t NombreResponsables(uint8_t filtre)
{
    ContenuListeResponsables contenu;
    auto* t = cadre::Article<TResponsable>(TableResponsable);
    // Leaves before the content is filled, so there is nothing to free on this path.
    if (t == nullptr)
        return 0;
    XiPositionGuard garde(t);
    RemplirContenuListeResponsables(contenu, EtatTriListes().TriResponsablesImpression1,
                                    EtatTriListes().TriResponsablesImpression2, filtre);
    const uint32_t n = NombreLignesResponsables(contenu);
    LibererContenuListeResponsables(contenu);
    return n;
}

// The merged span of a column on a line, false for a column that draws nothing there.
bool Portee(Genre genre, uint8_t type, int32_t colonne, int32_t& derniere)
{
    struct TPortee {
        int32_t colonne, derniere;
    };
    using P = std::vector<TPortee>;
    // Each pair is the first and last column of a merged cell. Types go in twos that share one
    // layout, six apart for teachers (3 and 9) and five apart for guardians (3 and 8). For the
    // types listed, the cells cover columns 3 to 18 without a gap.
    P portees;
    if (genre == Genre::Professeur) {
        switch (type) {
        case 3: case 9: case 4: case 10: portees = P{{3, 11}, {12, 18}}; break;
        case 5: case 11: case 8: case 14: portees = P{{3, 5}, {6, 11}, {12, 18}}; break;
        case 6: case 12: portees = P{{3, 11}, {12, 14}, {15, 18}}; break;
        case 7: case 13: portees = P{{3, 18}}; break;
        default: break;
        }
    } else {
        switch (type) {
        case 3: case 8: portees = P{{3, 4}, {5, 11}, {12, 18}}; break;
        case 4: case 9: case 6: case 11: portees = P{{3, 18}}; break;
        case 5: case 10: portees = P{{3, 5}, {6, 9}, {10, 18}}; break;
        case 7: case 12: portees = P{{3, 5}, {6, 11}, {12, 18}}; break;
        default: break;
        }
    }
    // Only the first column of a cell matches. For a teacher line of type 6, column 12 gives
    // derniere = 14, while column 13 returns false because the cell begun at 12 already covers it;
    // derniere is then left untouched.
    for (const TPortee& p : portees)
        if (p.colonne == colonne) {
            derniere = p.derniere;
            return true;
        }
    return false;
}

} // namespace fic_imp_fiche_identite
namespace fifi = fic_imp_fiche_identite;

void ReglerImprimanteFiches(TQxSkinImprimante& p)
{
    p.SetMiseEnPageAffichage(false);
    p.SetMargesAffichage(false);
    p.SetPoliceAffichage(true);
    p.SetNumeroPageAffichage(true);
    p.SetTailleFontMin(6);
    p.SetTailleFontMax(10);
    // The callback is stored in the very panel it captures by reference, so the reference stays
    // valid as long as the callback does.
    p.OnInitialiserLesParametres = [&p](QObject*) {
        p.SetA_PiedPage(std::string());
        p.SetPiedAffichage(false);
        p.SetEnteteAffichage(false);
        p.SetSelectionPortrait(true);
    };
}

TFicheImpFicheIdentite::TFicheImpFicheIdentite(GenreFicheIdentite genre, QWidget* owner)
    : TFicheImpLignesDisposees(fifi::Parametres(genre), owner), FGenre(genre)
{
    setWindowTitle(QStringLiteral("Impression"));
    TQxSkinImprimante* p = Imprimante();
    ReglerImprimanteFiches(*p);
    // The selection is the scope ticked at first. SourceChoisie and FiltreChoisi read these flags
    // again when the lines are built, so a later choice by the user is taken into account.
    p->SetRessourceSelection(true);
    p->SetRessourceExtraction(false);
    p->SetRessourceTout(false);
    // The teacher list window shows no teacher: nothing to print.
    if (genre == GenreFicheIdentite::Professeur && fifi::NombreProfesseurs(SourceProfesseurs::Extraits) == 0)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpFicheIdentite::~TFicheImpFicheIdentite() = default;

TFicheImpProfesseurFicheIdent::TFicheImpProfesseurFicheIdent(QWidget* owner)
    : TFicheImpFicheIdentite(GenreFicheIdentite::Professeur, owner)
{
}

TFicheImpResponsableFicheIdent::TFicheImpResponsableFicheIdent(QWidget* owner)
    : TFicheImpFicheIdentite(GenreFicheIdentite::Responsable, owner)
{
}

// The base handler runs first; the header is then disallowed and the translated title replaces the
// fixed one set in the constructor.
void TFicheImpFicheIdentite::showEvent(QShowEvent* evenement)
{
    TFicheImpLignesDisposees::showEvent(evenement);
    Imprimante()->AutoriserEntete(false);
    setWindowTitle(TexteTraduit(Parametres().CleTitreFenetre));
}

// Each figure comes from a separate list build, so one call fills and frees three lists.
void TFicheImpFicheIdentite::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    if (FGenre == GenreFicheIdentite::Professeur) {
        selection = int32_t(fifi::NombreProfesseurs(SourceProfesseurs::Selection));
        extraction = int32_t(fifi::NombreProfesseurs(SourceProfesseurs::Extraits));
        tout = int32_t(fifi::NombreProfesseurs(SourceProfesseurs::Tous));
    } else {
        selection = int32_t(fifi::NombreResponsables(FiltreResponsables::Selection));
        extraction = int32_t(fifi::NombreResponsables(FiltreResponsables::Extraits));
        tout = int32_t(fifi::NombreResponsables(FiltreResponsables::Tous));
    }
}

// Splits the four address fields into lines that fit the printed width. The font and the available
// width are both expressed in pixels at Resolution, so the result does not depend on the screen.
std::vector<std::string> TFicheImpFicheIdentite::Adresse(const std::array<std::string, 4>& champs)
{
    const TQRVCLReport& r = Rapport();
    QFont police(QString::fromStdString(r.PoliceNom));
    // Points become pixels at 600 per inch: a size of 9 gives 9 * 600 / 72 = 75. The floor of 1 is
    // there because Qt refuses a pixel size of zero or less.
    police.setPixelSize(std::max(1, int32_t(std::lround(r.PoliceTaille * fifi::Resolution / 72))));
    police.setBold(true);
    const QFontMetricsF mesure(police);
    double largeur = 0;
    // Columns 3 to 18 form the widest cell that Portee gives, the one spanning the whole line.
    for (int32_t c = 3; c <= 18; ++c)
        largeur += LargeurColonneFicheIdentite(c, r.LargeurImprimable);
    // The width is in millimetres: 127 mm is 5 inches, hence 3000 pixels.
    const double place = largeur / 25.4 * fifi::Resolution;
    return DecouperAdresseFicheIdentite(
        champs, [&](const std::string& texte) { return mesure.horizontalAdvance(QString::fromStdString(texte)); },
        place);
}

// Reads the teacher, then the separate information record that holds the address and telephones.
// If the teacher cannot be read, the person comes back blank and Personnes still adds it.
TPersonneFicheIdentite TFicheImpFicheIdentite::ProfesseurCourant(uint32_t professeur)
{
    TPersonneFicheIdentite p;
    auto* t = cadre::Article<TProfesseur>(TableProfesseur);
    if (t == nullptr || !XiLireArticle(t, professeur))
        return p;
    p.Civilite = LibelleCivilite(t->Civilite);
    // The qualifier is needed: inside the class, plain Texte would name the form's own member.
    p.Nom = fifi::Texte(t->Nom);
    p.Prenom = fifi::Texte(t->Prenom);
    p.Titre = fifi::Joindre({p.Civilite, p.Prenom, p.Nom});
    p.EMail = fifi::Texte(t->EMail);
    // A date of zero or below counts as unknown and prints as nothing.
    p.Naissance = t->DateNaissance > 0 ? DateToStr(t->DateNaissance) : std::string();
    p.LieuNaissance = fifi::Texte(t->LieuNaissance);
    p.NumeroINSEE = fifi::Texte(t->NumeroInsee);
    p.AvecSMS = t->AccepteSMS != 0;
    // In consultation mode nothing may be written: a teacher without information record reads a blank one.
    const bool lue = cadre::ModeConsultation() ? LireInfosProfesseurPourLecture(professeur) : ChercherInfosProfesseurCourant();
    auto* i = cadre::Article<TInfosProfesseur>(TableInfosProfesseur);
    std::array<std::string, 4> adresse;
    // Without an information record these fields stay empty, and the address is split from four
    // empty texts.
    if (lue && i != nullptr) {
        p.NomJeuneFille = fifi::Texte(i->NomJeuneFille);
        adresse = {fifi::Texte(i->Adresse1), fifi::Texte(i->Adresse2), fifi::Texte(i->Adresse3),
                   fifi::Texte(i->Adresse4)};
        p.CodePostal = fifi::Texte(i->CodePostal);
        // The two ids are copied, and the last fields read, before the label lookups, so nothing
        // is taken from the record after them. An id of 0 means none and gives an empty label.
        const uint32_t ville = i->Ville, pays = i->Pays;
        p.Telephone1 = fifi::Texte(i->NumeroTel1);
        p.Telephone2 = fifi::Texte(i->NumeroTel2);
        p.Ville = ville != 0 ? LibelleVille(ville) : std::string();
        p.Pays = pays != 0 ? NomPays(pays) : std::string();
    }
    p.Adresse = Adresse(adresse);
    return p;
}

// Unlike a teacher, a guardian has everything in a single record. A failed read gives a blank
// person here too.
TPersonneFicheIdentite TFicheImpFicheIdentite::ResponsableCourant(uint32_t responsable)
{
    TPersonneFicheIdentite p;
    auto* t = cadre::Article<TResponsable>(TableResponsable);
    if (t == nullptr || !XiLireArticle(t, responsable))
        return p;
    p.Civilite = LibelleCivilite(t->Civilite);
    p.Nom = fifi::Texte(t->Nom);
    p.Prenom = fifi::Texte(t->Prenoms);
    p.Titre = fifi::SansBlancs(p.Civilite + " " + p.Prenom + " " + p.Nom);
    p.EMail = fifi::Texte(t->EMail);
    p.Telephone1 = fifi::Texte(t->Telephone);
    p.Portable = fifi::Texte(t->TelephonePortable);
    p.AutreTelephone = fifi::Texte(t->AutreTelephone);
    p.AvecSMS = t->AvecSMS != 0;
    p.CodePostal = fifi::Texte(t->CodePostal);
    const std::array<std::string, 4> adresse = {fifi::Texte(t->Adresse1), fifi::Texte(t->Adresse2),
                                                fifi::Texte(t->Adresse3), fifi::Texte(t->Adresse4)};
    // Last read of the record, again ahead of the label lookups; 0 stands for no city or no
    // country.
    const uint32_t ville = t->Ville, pays = t->Pays;
    p.Ville = ville != 0 ? LibelleVille(ville) : std::string();
    p.Pays = pays != 0 ? NomPays(pays) : std::string();
    p.Adresse = Adresse(adresse);
    return p;
}

// Builds the list for the chosen scope and reads its people in list order. It also has effects
// beyond its result: it changes the current teacher and may refresh the identity panel, or purges
// the guardian window's list.
std::vector<TPersonneFicheIdentite> TFicheImpFicheIdentite::Personnes()
{
    std::vector<TPersonneFicheIdentite> personnes;
    if (FGenre == GenreFicheIdentite::Professeur) {
        TypeContenuListeProfesseurs contenu;
        {
            // The guard lives in its own block so that it ends before the selected teacher is read
            // further down; otherwise its end would come after that read.
            GardePointeursProfesseurs garde;
            RemplirContenuListeProfesseurs(contenu, EtatTriListes().TriProfesseursImpression,
                                           fifi::SourceChoisie(*Imprimante()));
            const uint32_t n = NombreLignesProfesseurs(contenu);
            // Positions start at 1, and a position that yields the id 0 is skipped.
            for (uint32_t position = 1; position <= n; ++position)
                if (const uint32_t prof = ProfesseurALaPosition(contenu, position); prof != 0)
                    personnes.push_back(ProfesseurCourant(prof));
        }
        LibererContenuListeProfesseurs(contenu);
        // The list's first selected teacher becomes current again, and the identity panel shows him.
        const TypeInfosListe& infos = InfosGenre(fifi::GenreProfesseurs);
        // Elements[0] exists only when the selection is not empty; with no selection, neither the
        // current teacher nor the panel is touched here.
        if (infos.Selection.Nombre > 0) {
            if (auto* t = cadre::Article<TProfesseur>(TableProfesseur); t != nullptr)
                XiLireArticle(t, infos.Selection.Elements[0]);
            if (FicheIdentiteProfesseurAffichee())
                ActualiserFicheIdentiteProfesseur();
        }
        return personnes;
    }
    auto* t = cadre::Article<TResponsable>(TableResponsable);
    if (t == nullptr)
        return personnes;
    ContenuListeResponsables contenu;
    {
        // ResponsableCourant reads through this same table, so the guard has to cover the loop as
        // well as the filling.
        XiPositionGuard garde(t);
        RemplirContenuListeResponsables(contenu, EtatTriListes().TriResponsablesImpression1,
                                        EtatTriListes().TriResponsablesImpression2, fifi::FiltreChoisi(*Imprimante()));
        const uint32_t n = NombreLignesResponsables(contenu);
        for (uint32_t position = 1; position <= n; ++position)
            if (const uint32_t r = ResponsableALaPosition(contenu, position); r != 0)
                personnes.push_back(ResponsableCourant(r));
    }
    // Frees the local list only; ContenuResponsables, treated next, belongs to the list window and
    // is merely purged.
    LibererContenuListeResponsables(contenu);
    // The guardian list window drops the rows whose guardian is gone.
    if (ContenuResponsables.Lignes != nullptr)
        EpurerContenuListeResponsables(ContenuResponsables);
    return personnes;
}

std::vector<TLigneFicheIdentite> TFicheImpFicheIdentite::DisposerLignes(uint32_t N)
{
    std::vector<TLigneFicheIdentite> lignes;
    // With no room for a line on the page, the people are not even read.
    if (N == 0)
        return lignes;
    // The lambda writes to the local variable by reference and the result is returned straight
    // after, so the work has to be finished when ExecuterSousPatience returns.
    ExecuterSousPatience(TraduireCle("FicEtatTraitementEnCours"),
                         [&] { lignes = LignesFichesIdentite(N, FGenre, Personnes()); });
    return lignes;
}

void TFicheImpFicheIdentite::DefinirColonnes(TQRVCLBande& bande)
{
    // Emptying first keeps the columns from piling up if the band is set up more than once.
    bande.ViderColonnes();
    // Millimetres become tenths of a millimetre here, whereas Adresse passes the width to the same
    // function in plain millimetres.
    const double largeur = Rapport().LargeurImprimable * 10;
    for (int32_t c = 1; c <= ColonnesFicheIdentite; ++c)
        bande.AjouterColonne(0, 255, LargeurColonneFicheIdentite(c, largeur),
                             [this, c](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
                                 // Type 0 is a blank line. The null test also protects
                                 // DessinerCellule, which dereferences FCourante without checking
                                 // it.
                                 if (!etat.LigneLue || FCourante == nullptr || FCourante->Type == 0)
                                     return;
                                 // Saving and restoring keeps the font set for one cell from
                                 // reaching the next.
                                 canevas.save();
                                 DessinerCellule(b, ligne, canevas, rect, c);
                                 canevas.restore();
                             });
}

// Paints what one column contributes to the current line. Merged cells are drawn entirely by their
// first column, and the other columns they cover return without drawing.
void TFicheImpFicheIdentite::DessinerCellule(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas, const QRect& rect,
                                             int32_t colonne)
{
    namespace F = FormatTexteBande;
    const TLigneFicheIdentite& l = *FCourante;
    const bool libelle = EstIntituleFicheIdentite(FGenre, l.Type);
    // Shared by all the texts of the sheet. The font has to be set on the canvas before the text
    // is cut, since the cut depends on the width in that font. Labels are fixed at 6 points and
    // ignore agrandir; other texts add it to the size in force, so 9 with 1 gives 10.
    const auto ecrire = [&](QRect r, const std::string& texte, uint16_t alignement, int32_t agrandir) {
        bande.AppliquerPolice(canevas, clBlack, !libelle, false);
        QFont police = canevas.font();
        if (libelle)
            police.setPointSizeF(6);
        else if (agrandir != 0)
            police.setPointSizeF(police.pointSizeF() + agrandir);
        canevas.setFont(police);
        bande.PeindreFond(canevas, r, clWhite, true);
        QString t = QString::fromStdString(texte);
        TQRVCLBande::TronquerTexte(t, canevas, r, QStringLiteral("."));
        TQRVCLBande::EcrireTexte(canevas, r, t, uint16_t(alignement | F::CentreVertical | F::LigneSeule), false,
                                 QString());
    };
    // Lines of types 1 and 2 run across the full width, so column 1 draws them alone.
    if (l.Type == 1 || l.Type == 2) {
        if (colonne != 1)
            return;
        QRect r = rect;
        bande.RectColonnes(r, 1, ColonnesFicheIdentite);
        // Type 1 also takes the line below and is centred; type 2 keeps to one line, aligned left.
        if (l.Type == 1)
            bande.RectLignes(r, int32_t(ligne), int32_t(ligne) + 1);
        ecrire(r, l.Texte(1), l.Type == 1 ? F::Centre : F::Gauche, 1);
        return;
    }
    if (colonne == 2 && l.Type == 3) {
        QRect r = rect;
        bande.RectColonnes(r, 2, ColonnesFicheIdentite);
        bande.RectLignes(r, int32_t(ligne), int32_t(ligne + HauteurCadreFicheIdentite(l.LignesAdresse)) - 1);
        TQRVCLBande::TracerBordures(canevas, r, BorduresBande::Toutes, clBlack);
        return;
    }
    int32_t derniere = 0;
    if (!fifi::Portee(FGenre, l.Type, colonne, derniere))
        return;
    QRect r = rect;
    bande.RectColonnes(r, colonne, derniere);
    // One pixel is given up on each side so that the white background stops short of the cell's
    // edges.
    r.adjust(1, 1, -1, -1);
    const std::string& texte = l.Texte(colonne);
    // The box goes with one cell for each genre, named by its first column in Portee: 15 to 18 for
    // teachers, 6 to 9 for guardians. An empty text gets no box.
    const bool sms = (FGenre == GenreFicheIdentite::Professeur ? l.Type == 12 && colonne == 15
                                                               : l.Type == 10 && colonne == 6) &&
                     !texte.empty();
    if (!sms) {
        ecrire(r, texte, F::Gauche, 0);
        return;
    }
    // The cell is halved, text on the left and box on the right: from left 100 with a width of 80,
    // x is 140.
    const int32_t x = r.left() + r.width() / 2;
    // The whole cell is whitened first because ecrire paints only the half it is given.
    bande.PeindreFond(canevas, r, clWhite, true);
    // QRect built from two points includes both corners, so x - 1 keeps the text off the box's
    // first column of pixels: 100 to 139 in the case above.
    ecrire(QRect(r.topLeft(), QPoint(x - 1, r.bottom())), texte, F::Gauche, 0);
    DessinerCaseSMSFiche(bande, canevas, r, x, l.SMS,
                         TexteTraduit(FGenre == GenreFicheIdentite::Professeur ? "FicAffInfosProfesseurSMS"
                                                                               : "FicAffInfosEleveRespSMS"));
}
