/*
 * Shows, discipline by discipline, the hours teachers bring and how they are used, with totals
 * below and the services of a selected teacher on the right. Actualiser builds the table and sets
 * the row counts; the lists then call back into the drawing methods, which take their words from
 * the text functions. Two of those functions take a table as argument and work without the form.
 * Selecting a teacher's line fills FServices and brings up the right-hand list. Row counts have to
 * follow the data they index, and Entrer and Sortir set and clear the pointer to the displayed
 * form.
 */
#include "repartition/ui/FicheRepartitionParDiscipline.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>

#include <algorithm>
#include <array>

namespace fiche_repartition_par_discipline {

// Weak, so it empties itself when the form is destroyed; the pointer below is a plain one and is
// cleared by hand in Sortir and in the destructor.
QPointer<TFormAffichageVOK> Instance;
// Set while the display is shown: the print reads its table then.
TFicheRepartitionParDiscipline* Affichee = nullptr;

constexpr int32_t LignesTitres = 2;
constexpr int32_t HauteurTitre = 25;
constexpr int32_t Marge = 8;

// Nom is the key by which the callbacks and text functions tell the columns apart, compared as
// text. Conseil and Titre are dictionary keys, translated when the columns are made or drawn.
struct TColonne {
    const char* Nom;
    int32_t Largeur;
    const char* Conseil;
    const char* Titre;
};
constexpr std::array<TColonne, 8> ColonnesDiscipline = {{
    {"1", 160, "FicAffRepartitionParDisciplineHintDiscipline", "FicAffRepartitionParDisciplineDiscipline"},
    {"2", 150, "FicAffRepartitionParDisciplineHintPR", "FicAffRepartitionParDisciplineEnseignantPropose"},
    {"3", 60, "FicAffRepartitionParDisciplineHintApport", "FicAffRepartitionParDisciplineApport"},
    {"4", 60, "FicAffRepartitionParDisciplineHintHeuresDiscipline", "FicAffRepartitionParDisciplineDisc"},
    {"5", 60, "FicAffRepartitionParDisciplineHintHeuresHorsDiscipline", "FicAffRepartitionParDisciplineHorsDisc"},
    {"6", 60, "FicAffRepartitionParDisciplineHintInutilise", "FicAffRepartitionParDisciplineInutilisee"},
    {"7", 60, "FicAffRepartitionParDisciplineHintHS", "FicAffRepartitionParDisciplineHeuresSup"},
    {"8", 60, "FicAffRepartitionParDisciplineHintEcartHeures", "FicAffRepartitionParDisciplineEcart"},
}};
// The first three widths are starting values that Disposer stretches or shrinks; the fourth is
// kept.
constexpr std::array<TColonne, 4> ColonnesServices = {{
    {"1", 160, "FicAffRepartitionParDisciplineHintDisciplineService", "FicAffRepartitionParDisciplineDiscipline"},
    {"2", 150, "FicAffRepartitionParDisciplineHintMatiereService", "FicAffRepartitionParDisciplineMatiere"},
    {"3", 100, "FicAffRepartitionParDisciplineHintClasseService", "FicAffRepartitionParDisciplineClasse"},
    {"4", 60, "FicAffRepartitionParDisciplineHintDureeService", "FicAffRepartitionParDisciplineDuree"},
}};

// These two columns stand under one shared title, so the merging and the title drawing treat them
// apart.
bool HeuresAffectees(const std::string& c) { return c == "4" || c == "5"; }

std::string Duree(double d) { return TOutilDuree::DureeEnChaine(TypeDuree{d}); }
// Zero and negative durations give an empty cell.
std::string SiPositive(double d) { return d > 0 ? Duree(d) : std::string(); }

// The width from the table of disciplines, not the one on screen; an unknown name gives 0.
int32_t LargeurColonne(const std::string& c)
{
    for (const TColonne& colonne : ColonnesDiscipline)
        if (c == colonne.Nom)
            return colonne.Largeur;
    return 0;
}

// Common settings for the three lists: no fixed column, and each selection request accepted. The
// fixed rows differ: 2 for the disciplines, 0 for the totals, 1 for the services.
TQxSkinListe* CreerListe(QWidget* parent, const char* nom, int32_t lignesFixes, TScrollStyle barres)
{
    auto* liste = new TQxSkinListe(parent);
    liste->setObjectName(QString::fromLatin1(nom));
    TVokStringList* l = liste->Liste();
    l->SetFixedCols(0);
    l->SetFixedRows(lignesFixes);
    l->SetDefaultRowHeight(19);
    l->SetVokOptions(0);
    liste->SetScrollBars(barres);
    liste->SurRequeteSelection = [](QObject*, TListCoord) { return true; };
    return liste;
}

TQxSkinPanelTitre* CreerBandeau(QWidget* parent, const char* nom)
{
    auto* bandeau = new TQxSkinPanelTitre(parent);
    bandeau->setObjectName(QString::fromLatin1(nom));
    return bandeau;
}

// A cell's text on its background, in the font's weight and slant asked.
void Ecrire(QPainter& p, const QRect& rect, const QColor& fond, const QColor& encre, bool gras, bool italique,
            int32_t taille, const std::string& texte, uint16_t alignement)
{
    // Saved and restored, so the brush, font and pen of one cell do not carry over to the next.
    p.save();
    // The text routine fills its rectangle with the brush.
    p.setBrush(fond);
    p.fillRect(rect, fond);
    QFont f = p.font();
    f.setBold(gras);
    f.setItalic(italique);
    f.setPointSize(taille);
    p.setFont(f);
    p.setPen(encre);
    DessinerTexteCellule(p, rect, 3, 2, QString::fromStdString(texte), alignement | DT_SINGLELINE | DT_END_ELLIPSIS);
    p.restore();
}

// The colour set the list itself is painted in (its skin's, else the lists' default).
TJeuxCouleurs Jeu(const TVokStringList* l)
{
    const TQxSkinListe* liste = TQxSkinListe::SkinListeDeListe(l);
    return liste != nullptr ? liste->JeuCouleurs() : TQxSkinListe::JeuCouleursListeParDefaut();
}

} // namespace fiche_repartition_par_discipline
namespace frpd = fiche_repartition_par_discipline;

// Null while the display is not shown. The caller does not own the form and must not keep the
// pointer past Sortir.
const TFicheRepartitionParDiscipline* FicheRepartitionParDisciplineAffichee() { return frpd::Affichee; }

TFicheRepartitionParDiscipline::TFicheRepartitionParDiscipline(QWidget* parent) : TFicheAffichagePrevision(parent)
{
    setObjectName(QStringLiteral("FicheRepartitionParDiscipline"));
    resize(1000, 500);
    RemplacerInstance(frpd::Instance);
    TQxSkinPanel* panel = CreerPanneau("PanelRepartitionParDiscipline", RetaillagePanneau::Avant);
    FPanneau = panel;

    FTitre = frpd::CreerBandeau(panel, "TitreDiscipline");
    ListeInfosDiscipline = frpd::CreerListe(panel, "ListeInfosDiscipline", frpd::LignesTitres, TScrollStyle::ssVertical);
    ListeInfosDiscipline->SurSelection = [this](QObject*) { ListeInfosDisciplineSurSelection(); };
    ListeCumul = frpd::CreerListe(panel, "ListeCumul", 0, TScrollStyle::ssNone);
    PanelTitreService = frpd::CreerBandeau(panel, "PanelTitreService");
    ListeServices = frpd::CreerListe(panel, "ListeServices", 1, TScrollStyle::ssVertical);
    // Comes after the three lists are made, since it adds columns to each of them. The services
    // then stay hidden until a teacher's line is selected.
    DefinirColonnes();
    PanelTitreService->hide();
    ListeServices->hide();
    panel->hide();
}

TFicheRepartitionParDiscipline::~TFicheRepartitionParDiscipline()
{
    // Compared first, as another form may have been entered since and its pointer must stay.
    if (frpd::Affichee == this)
        frpd::Affichee = nullptr;
    if (frpd::Instance == this)
        frpd::Instance = nullptr;
}

void TFicheRepartitionParDiscipline::Entrer()
{
    frpd::Affichee = this;
    FTitre->SetCaption(QString::fromStdString(TitreAffichage("", 0, "")));
    Actualiser(0);
}

void TFicheRepartitionParDiscipline::Sortir()
{
    if (frpd::Affichee == this)
        frpd::Affichee = nullptr;
    // The data goes before the row counts; a repaint in between finds no table, or an index past
    // the end of FServices, and writes no text.
    FTable.reset();
    FServices.clear();
    ListeInfosDiscipline->InitialiserLignes(0, 0, 0);
    ListeServices->InitialiserLignes(0, 0, 0);
}

void TFicheRepartitionParDiscipline::Actualiser(int32_t)
{
    // The new table is in place before the selection is cleared and the rows are counted, so a
    // callback in between reads current lines. The argument is ignored: the table is rebuilt
    // whole.
    FTable = std::make_unique<TTableRepartitionDisciplines>(ConstruireRepartitionDisciplines());
    FServices.clear();
    ListeInfosDiscipline->ViderSelection();
    ListeInfosDiscipline->InitialiserLignes(int32_t(FTable->Lignes.size()), 0, 0);
    ListeCumul->InitialiserLignes(2, 0, 0);
    ListeServices->InitialiserLignes(0, 0, 0);
    PanelTitreService->hide();
    ListeServices->hide();
    Disposer();
    ListeInfosDiscipline->Liste()->update();
    ListeCumul->Liste()->update();
}

void TFicheRepartitionParDiscipline::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFicheAffichagePrevision::Placer(tailles, rectangle);
    // At least 19: a HauteurLigne of 14 gives max(19, 17) = 19, one of 20 gives 23. The heights
    // are set before Disposer, which works out the height of the totals from them.
    const int32_t hauteur = std::max(19, tailles.HauteurLigne + 3);
    for (TQxSkinListe* liste : {ListeInfosDiscipline, ListeCumul, ListeServices})
        liste->Liste()->SetDefaultRowHeight(hauteur);
    Disposer();
}

// ---- Columns and layout -------------------------------------------------------------------------------------

void TFicheRepartitionParDiscipline::DefinirColonnes()
{
    // Cleared first, so that the method can run again without doubling the columns.
    ListeInfosDiscipline->SupprimerColonnes();
    ListeCumul->SupprimerColonnes();
    ListeServices->SupprimerColonnes();
    // Numbers for the title cells that stand alone. Columns 4 and 5 both get 1 on the top row,
    // hence one merged cell, then 11 and 12 on the second row, which differ and keep them apart.
    uint32_t fusion = 10;
    for (const frpd::TColonne& c : frpd::ColonnesDiscipline) {
        const std::string nom = c.Nom;
        // The name is captured by value, because the string dies at the end of this turn while the
        // callbacks stay with the list.
        ListeInfosDiscipline->AjouterColonne(
            nom, c.Largeur,
            [this, nom](TVokStringList* l, int32_t grille, int32_t ligne, QRect& rect, TListVokDrawState) {
                DessinerTitre(nom, l, grille, ligne, rect);
            },
            nullptr,
            [this, nom](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
                DessinerCellule(nom, l, ligne, rect, etat);
            },
            nullptr, TraduireCle(c.Conseil));
        // Columns 4 and 5 share the title above their own; every other title spans both rows.
        if (frpd::HeuresAffectees(nom)) {
            ListeInfosDiscipline->Liste()->AffecterFusion(nom, 0, 1);
            ListeInfosDiscipline->Liste()->AffecterFusion(nom, 1, ++fusion);
        }
        if (nom != "1")
            ListeCumul->AjouterColonne(
                nom, c.Largeur, nullptr, nullptr,
                [this, nom](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                    DessinerCumul(nom, l, ligne, rect);
                },
                nullptr, "");
    }
    for (const frpd::TColonne& c : frpd::ColonnesServices) {
        const std::string nom = c.Nom, titre = c.Titre;
        ListeServices->AjouterColonne(
            nom, c.Largeur,
            [this, titre](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                if (QPainter* p = l->Canvas())
                    frpd::Ecrire(*p, rect, QCouleur(l->FixedColor()), Qt::black, true, false, FTailles.TaillePolice,
                                 TraduireCle(titre), DT_CENTER);
            },
            nullptr,
            [this, nom](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
                DessinerService(nom, l, ligne, rect, etat);
            },
            nullptr, TraduireCle(c.Conseil));
    }
}

void TFicheRepartitionParDiscipline::Disposer()
{
    if (FPanneau == nullptr)
        return;
    // Called on refresh, on placing and on selection, the layout starts over each time from the
    // panel's present size.
    const int32_t largeurPanel = FPanneau->width(), hauteurPanel = FPanneau->height();
    const int32_t ligne = ListeCumul->Liste()->DefaultRowHeight();
    const int32_t hauteurCumul = 2 * ligne + 4;
    const int32_t haut = frpd::HauteurTitre + frpd::Marge;
    // The upper bound is kept at 0 or more, because std::clamp needs a lower bound no greater than
    // the upper one.
    const int32_t largeur =
        std::clamp(ListeInfosDiscipline->LargeurNecessaire(), 0, std::max(0, largeurPanel - 2 * frpd::Marge));
    FTitre->setGeometry(frpd::Marge, 0, largeur, frpd::HauteurTitre);
    // What the title, the totals and the margins leave: a panel 500 high with rows of 19 gives 500
    // - 33 - 42 - 8 = 417, so the totals start at 450 and end at 492.
    const int32_t hauteurListe = std::max(0, hauteurPanel - haut - hauteurCumul - frpd::Marge);
    ListeInfosDiscipline->setGeometry(frpd::Marge, haut, largeur, hauteurListe);
    // The totals under columns 2 to 8.
    const int32_t gaucheCumul = frpd::Marge + frpd::LargeurColonne("1") + 1;
    // Stops short by a scroll bar's width, since the list above has a vertical bar and this one
    // has none.
    ListeCumul->setGeometry(gaucheCumul, haut + hauteurListe,
                            std::max(0, largeur - (gaucheCumul - frpd::Marge) - TQxSkinListe::LargeurAscenseur()),
                            hauteurCumul);
    ListeCumul->DisposerComposants();
    // The services fill the rest to the right, their first three columns sharing the spare width.
    const int32_t gaucheServices = frpd::Marge + largeur + frpd::Marge;
    const int32_t largeurServices = std::max(0, largeurPanel - gaucheServices - frpd::Marge);
    PanelTitreService->setGeometry(gaucheServices, 0, largeurServices, frpd::HauteurTitre);
    ListeServices->setGeometry(gaucheServices, haut, largeurServices, std::max(0, hauteurPanel - haut - frpd::Marge));
    // Back to the starting widths before measuring; otherwise the width needed would be taken from
    // columns already stretched and the spare width would come out wrong.
    for (const frpd::TColonne& c : frpd::ColonnesServices)
        ListeServices->AffecterLargeurColonneNommee(c.Nom, c.Largeur);
    const int32_t fixes = ListeServices->LargeurNecessaire();
    // Short of room they give it up alike, down to a narrow width: the duration stays whole.
    const int32_t surplus = (largeurServices - fixes) / 3;
    for (size_t i = 0; i < 3; ++i)
        ListeServices->AffecterLargeurColonneNommee(frpd::ColonnesServices[i].Nom,
                                                    std::max(40, frpd::ColonnesServices[i].Largeur + surplus));
}

// ---- Selection ------------------------------------------------------------------------------------------------

void TFicheRepartitionParDiscipline::ListeInfosDisciplineSurSelection()
{
    // Emptied before the selection is read, so nothing of the previous teacher remains when no
    // teacher's line is chosen.
    FServices.clear();
    const TLigneRepartitionDiscipline* choisie = nullptr;
    // No line, several lines, or one that is not a teacher's all end with the services hidden.
    if (FTable && ListeInfosDiscipline->NombreLignesSelectionnees() == 1) {
        // The selection counts data rows from 1.
        const int32_t donnee = int32_t(ListeInfosDiscipline->LigneSelectionnee(1)) - 1;
        if (donnee >= 0 && size_t(donnee) < FTable->Lignes.size())
            choisie = &FTable->Lignes[size_t(donnee)];
    }
    if (choisie == nullptr || !choisie->EstProfesseur()) {
        PanelTitreService->hide();
        ListeServices->InitialiserLignes(0, 0, 0);
        ListeServices->hide();
        return;
    }
    FServices = ConstruireServicesProfesseur(choisie->Professeur);
    PanelTitreService->SetCaption(QString::fromStdString(NomProfesseur(choisie->Professeur) + " - " +
                                                         TraduireCle("FicAffRepartitionParDisciplineServicesDe")));
    // The rows are counted once FServices is filled, as DessinerService indexes it by row.
    ListeServices->InitialiserLignes(int32_t(FServices.size()), 0, 0);
    PanelTitreService->show();
    ListeServices->show();
    Disposer();
    ListeServices->Liste()->update();
}

// ---- Texts ----------------------------------------------------------------------------------------------------

std::string TexteCelluleRepartitionDiscipline(const TTableRepartitionDisciplines& table, const std::string& c,
                                              size_t ligne, bool court)
{
    // A line past the end gives an empty text, as does an unknown column at the end of the chain.
    if (ligne >= table.Lignes.size())
        return {};
    const TLigneRepartitionDiscipline& l = table.Lignes[ligne];
    const bool nonAffecte = l.NonAffecte != 0;
    if (c == "1")
    {
        // The discipline is named on its total line and left blank on the others. The label
        // follows after a space, which is left out when the label is empty.
        if (!l.EstTotal())
            return {};
        const std::string libelle = LibelleDeDiscipline(l.Discipline);
        return NomDeDiscipline(l.Discipline) + (libelle.empty() ? "" : " " + libelle);
    }
    if (c == "2") {
        if (nonAffecte)
            return TraduireCle(court ? "FicAffRepartitionParDisciplineSansProf"
                                     : "FicAffRepartitionParDisciplineSansProfesseur");
        return l.EstProfesseur() ? NomCompletProfesseur(l.Professeur, 2) : std::string();
    }
    // A line of unassigned hours keeps its figure in HeuresDiscipline but shows it in this column.
    if (c == "5")
        return frpd::SiPositive(nonAffecte ? l.HeuresDiscipline : l.HeuresHorsDiscipline);
    // The order matters: columns 1, 2 and 5 are dealt with above, so this test leaves an
    // unassigned line blank in 3, 4, 6, 7 and 8.
    if (nonAffecte)
        return {};
    // Written even at zero, unlike the columns that pass through SiPositive.
    if (c == "3")
        return frpd::Duree(l.Apport);
    if (c == "4")
        return frpd::SiPositive(l.HeuresDiscipline);
    if (c == "6")
        return frpd::SiPositive(l.Inutilise);
    if (c == "7")
        return frpd::SiPositive(l.HeuresSup);
    // The gap is given for the discipline as a whole; a line that is not a total stays empty here.
    if (c == "8" && l.EstTotal())
        return TexteEcartRepartition(l.Inutilise, l.HeuresSup);
    return {};
}

std::string TexteCumulRepartitionDiscipline(const TTableRepartitionDisciplines& table, const std::string& c,
                                            int32_t ligne)
{
    // Row 0 holds the unassigned hours, in column 5 alone; another row number reads as the general
    // totals. There a zero is written in columns 3, 4 and 5 but left blank in 6 and 7.
    const TTotauxRepartitionDisciplines& t = table.Totaux;
    if (c == "2")
        return TraduireCle(ligne == 0 ? "FicAffRepartitionParDisciplineTotalNonAffecte"
                                      : "FicAffRepartitionPardisciplineTotaux");
    if (ligne == 0)
        return c == "5" ? frpd::Duree(t.NonAffecte) : std::string();
    if (c == "3")
        return frpd::Duree(t.Apport);
    if (c == "4")
        return frpd::Duree(t.HeuresDiscipline);
    if (c == "5")
        return frpd::Duree(t.HeuresHorsDiscipline);
    if (c == "6")
        return frpd::SiPositive(t.Inutilise);
    if (c == "7")
        return frpd::SiPositive(t.HeuresSup);
    if (c == "8")
        return TexteEcartRepartition(t.Inutilise, t.HeuresSup);
    return {};
}

std::string TFicheRepartitionParDiscipline::TexteCellule(const std::string& c, size_t ligne) const
{
    // An EtapeLargeur below 2 asks for the short wording of the unassigned label. Before the first
    // Actualiser and after Sortir there is no table, and the text is empty.
    return FTable ? TexteCelluleRepartitionDiscipline(*FTable, c, ligne, FTailles.EtapeLargeur < 2) : std::string();
}

std::string TFicheRepartitionParDiscipline::TexteCumul(const std::string& c, int32_t ligne) const
{
    return FTable ? TexteCumulRepartitionDiscipline(*FTable, c, ligne) : std::string();
}

std::string TFicheRepartitionParDiscipline::TexteService(const std::string& c, size_t ligne) const
{
    if (ligne >= FServices.size())
        return {};
    const TLigneServiceProfesseur& s = FServices[ligne];
    // Discipline and subject are written on the subtotal lines; the others leave both blank.
    if (c == "1")
        return s.SousTotal ? s.NomDiscipline : std::string();
    if (c == "2")
        return s.SousTotal ? s.LibelleMatiere : std::string();
    // A line without a service is blank, a service without classes shows a question mark, and the
    // rest show their classes.
    if (c == "3")
        return s.Service == 0 ? std::string() : s.Classes.empty() ? std::string("?") : s.Classes;
    if (c == "4")
        return frpd::Duree(s.DureeService);
    return {};
}

// ---- Drawing --------------------------------------------------------------------------------------------------

void TFicheRepartitionParDiscipline::DessinerTitre(const std::string& c, TVokStringList* l, int32_t grille,
                                                   int32_t ligne, QRect& rect)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    if (p == nullptr || ligne < 0 || ligne >= frpd::LignesTitres)
        return;
    std::string cle;
    // The top row gives columns 4 and 5 the same key, the second row gives each its own. The other
    // columns take theirs from ColonnesDiscipline on both rows.
    if (frpd::HeuresAffectees(c))
        cle = ligne == 0 ? "FicAffRepartitionParDisciplineHeuresAffectees"
                         : (c == "4" ? "FicAffRepartitionParDisciplineDisc" : "FicAffRepartitionParDisciplineHorsDisc");
    else
        for (const frpd::TColonne& colonne : frpd::ColonnesDiscipline)
            if (c == colonne.Nom)
                cle = colonne.Titre;
    // A title over several cells is written once, across the whole of them.
    QRect zone = rect;
    // Starts as the cell and becomes the merged area. Each cell of that area draws the same title
    // at the same place, so a later cell does not cut the text of an earlier one.
    l->RectangleFusionne(c, grille + 1, ligne, zone);
    p->save();
    p->setClipRect(zone);
    // The two titles under the shared one in the plain weight, to fit their narrow columns.
    const bool sousTitre = ligne == 1 && frpd::HeuresAffectees(c);
    frpd::Ecrire(*p, zone, QCouleur(l->FixedColor()), Qt::black, !sousTitre, false,
                 FTailles.TaillePolice - (sousTitre ? 1 : 0), TraduireCle(cle), DT_CENTER | DT_VCENTER);
    p->restore();
}

void TFicheRepartitionParDiscipline::DessinerCellule(const std::string& c, TVokStringList* l, int32_t ligne, QRect& rect,
                                                     uint8_t etat)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    // Negative on the two title rows, which the test below turns away before the cast to size_t.
    const int32_t donnee = ligne - frpd::LignesTitres;
    if (p == nullptr || !FTable || donnee < 0 || size_t(donnee) >= FTable->Lignes.size())
        return;
    const TLigneRepartitionDiscipline& r = FTable->Lignes[size_t(donnee)];
    const TJeuxCouleurs jeu = frpd::Jeu(l);
    const bool selectionnee = (etat & gdSelected) != 0;
    // Also decides the ink below: the red goes by a leading "- " in this text, so a change to what
    // TexteEcartRepartition writes for a shortage would change the colour too.
    const std::string texte = TexteCellule(c, size_t(donnee));
    // The selection colour comes first, then the colour of the total lines, then the list's own.
    QColor fond = selectionnee ? QCouleur(l->CouleurSelection) : QCouleur(r.EstTotal() ? jeu.Couleurs[1] : l->Color());
    QColor encre = selectionnee ? QColor(Qt::white) : QColor(Qt::black);
    // A discipline short of hours: its gap in red.
    if (c == "8" && !selectionnee && texte.rfind("- ", 0) == 0)
        encre = QColor(Qt::red);
    // Bold marks a total line and italics the unassigned hours; the two are tested separately.
    frpd::Ecrire(*p, rect, fond, encre, r.EstTotal(), r.NonAffecte != 0, FTailles.TaillePolice, texte,
                 c == "1" || c == "2" ? DT_LEFT : DT_RIGHT);
}

void TFicheRepartitionParDiscipline::DessinerCumul(const std::string& c, TVokStringList* l, int32_t ligne, QRect& rect)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    if (p == nullptr)
        return;
    const TJeuxCouleurs jeu = frpd::Jeu(l);
    // This list has no title row, so the row number goes to TexteCumul as it is.
    frpd::Ecrire(*p, rect, QCouleur(jeu.Couleurs[6]), Qt::white, true, false, FTailles.TaillePolice,
                 TexteCumul(c, ligne), c == "2" ? DT_LEFT : DT_RIGHT);
}

void TFicheRepartitionParDiscipline::DessinerService(const std::string& c, TVokStringList* l, int32_t ligne, QRect& rect,
                                                     uint8_t etat)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    const int32_t donnee = ligne - 1;
    if (p == nullptr || donnee < 0 || size_t(donnee) >= FServices.size())
        return;
    const TLigneServiceProfesseur& s = FServices[size_t(donnee)];
    const TJeuxCouleurs jeu = frpd::Jeu(l);
    const bool selectionnee = (etat & gdSelected) != 0;
    // Lines without a service are bold, whether or not they are subtotals.
    const bool gras = s.Service == 0;
    // The subtotal is tested first, so a subtotal line whose Service is 0 takes colour 1 and not
    // colour 2.
    QColor fond = QCouleur(s.SousTotal ? jeu.Couleurs[1] : s.Service == 0 ? jeu.Couleurs[2] : l->Color());
    if (selectionnee)
        fond = QCouleur(l->CouleurSelection);
    frpd::Ecrire(*p, rect, fond, selectionnee ? QColor(Qt::white) : QColor(Qt::black), gras, false,
                 FTailles.TaillePolice, TexteService(c, size_t(donnee)), c == "4" ? DT_RIGHT : DT_LEFT);
}

void InscrireFicheRepartitionParDiscipline()
{
    // Registers a function that makes a new form at each call and hands its ownership to the
    // caller.
    InscrireClasseAffichage("TFicheRepartitionParDiscipline",
                            [] { return std::make_unique<TFicheRepartitionParDiscipline>(); });
}
