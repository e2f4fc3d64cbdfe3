/*
 * Shows and edits, on a grid of five-minute cells with one column per hour, when the selected
 * teachers or guardians are unavailable, or the pauses of the session itself. Entrer derives the
 * mode from the current genre, then Actualiser rebuilds the owners in FElements, the combined
 * minute map in FEtatMinutes, the session bounds and the grid, or shows a message when there is no
 * owner. Painting reads that map and those bounds. A mouse drag changes only the preview until the
 * button is released; the release writes the covered minutes through EcrireMinutesProprietaires
 * and reads the map again. In session mode, two boxes also set the time left between meetings.
 */
#include "meetings/ui/FicheAffIndisponibiliteRencontre.h"

#include "controls/lists/FormAffichageVOK.h"
#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "datafile/CadreTables.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "grid/QxGrille.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/ListeSessionsRencontre.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"

#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>
#include <string>

namespace fiche_aff_indisponibilite_rencontre {

namespace GA = GenreAffichageRencontres;
namespace MI = ModeIndisponibiliteRencontre;
namespace DM = DrapeauMinute;

// A QPointer goes back to null by itself when the form is destroyed, so the accessor below never
// hands out a dangling pointer.
QPointer<TFormAffichageVOK> Instance;
// Kept apart from Instance, because a form can exist without having been entered.
bool Affichee = false;

constexpr TColor Gris = 0x808080, PauseSession = 0xCC6600, PauseAilleurs = 0x996633;
constexpr int32_t HauteurTitre = 24;

// The display's width by font-size index: the teachers', the students', the sessions' with and without calendars.
constexpr std::array<int32_t, 10> TaillesProfesseurs{130, 345, 465, 500, 630, 750, 860, 1140, 0, 0};
// In these tables a zero means that no width is imposed at that index: GetTailleNecessaire then
// leaves the offered width alone.
constexpr std::array<int32_t, 10> TaillesEleves{0, 345, 465, 505, 650, 720, 830, 1130, 0, 0};
constexpr std::array<int32_t, 10> TaillesAvecCalendriers{0, 345, 425, 425, 450, 580, 700, 980, 0, 0};
constexpr std::array<int32_t, 10> TaillesSansCalendriers{0, 345, 435, 525, 550, 670, 800, 1090, 0, 0};

QString Texte(const char* cle) { return QString::fromStdString(TraduireCle(cle)); }

// Inserts at the place lower_bound finds, so the vector must already be sorted. Zero and elements
// already present are dropped: adding 5 to {3, 7} gives {3, 5, 7}, and adding 7 again changes
// nothing.
void AjouterTrie(std::vector<uint32_t>& elements, uint32_t element)
{
    const auto i = std::lower_bound(elements.begin(), elements.end(), element);
    // The comparison with end() has to come before the dereference, as i points past the last
    // element when the new one is the largest.
    if (element != 0 && (i == elements.end() || *i != element))
        elements.insert(i, element);
}

// Returns a copy, so the caller's loop does not depend on the selection list staying unchanged.
std::vector<uint32_t> SelectionDuGenre(uint8_t genre)
{
    const TListeCardinaux& l = InfosGenre(genre).Selection;
    return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
}

int32_t LargeurTexte(const QWidget* w, const QString& texte) { return QFontMetrics(w->font()).horizontalAdvance(texte); }

} // namespace fiche_aff_indisponibilite_rencontre
namespace fair = fiche_aff_indisponibilite_rencontre;

TFicheAffIndisponibiliteRencontre* FicheAffIndisponibiliteRencontre()
{
    return qobject_cast<TFicheAffIndisponibiliteRencontre*>(fair::Instance.data());
}

bool IndisponibiliteRencontreAffichee() { return fair::Affichee; }

TFicheAffIndisponibiliteRencontre::TFicheAffIndisponibiliteRencontre(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fair::Instance);
    setObjectName(QStringLiteral("FicheAffIndisponibiliteRencontre"));
    resize(640, 560);
    PanelIndispoRencontre = new TQxSkinPanel(this);
    PanelIndispoRencontre->setObjectName(QStringLiteral("PanelIndispoRencontre"));
    FControleHeberge = PanelIndispoRencontre;
    PanelTitreGrille = new TQxSkinPanelTitre(PanelIndispoRencontre);
    PanelTitreGrille->setObjectName(QStringLiteral("PanelTitreGrille"));
    LabelMessage = new QLabel(PanelIndispoRencontre);
    LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    LabelMessage->setAlignment(Qt::AlignCenter);
    LabelMessage->setWordWrap(true);

    GrilleDisponibilite = new TQxCustomGrille(PanelIndispoRencontre);
    TQxCustomGrille* g = GrilleDisponibilite;
    g->setObjectName(QStringLiteral("GrilleDisponibilite"));
    g->SetGrilleBevelWidth(0);
    // Three five-minute rows make a quarter of an hour; the separator handler below takes this
    // number as its modulus.
    g->SetCellulesParLigne(3);
    // Twelve rows of five minutes cover one hour, and the columns carry the hours. The clamps to
    // row 11 in the mouse methods depend on this count.
    g->SetRowCount(12);
    g->SetVisibleRow(12);
    g->SetRowHeight(13);
    g->SetColWidth(77);
    g->SetVisibleCol(7);
    g->SetEpaisseurTitreColonnes(41);
    g->SetEpaisseurTitreLignes(30);
    g->SetMargeDroite(2);
    g->SetGrilleColor(clBtnFace);
    g->SetLinesColor(0);
    g->SetHorzCadreAdjust(TCadreAdjust::caCenter);
    g->SetVertCadreAdjust(TCadreAdjust::caCenter);
    g->OnDrawCell = [this](QObject*, QPainter& p, int32_t colonne, int32_t ligne, const QRect& rect) {
        DessinerCellule(p, colonne, ligne, rect);
    };
    g->SurRequeteSeparateurGrille = [g](QObject*, TDirectionStyle direction, TCoordonneeGrille c) {
        // Between the quarters a full line, a thin one between their five minutes.
        if (direction != ds_Horizontale)
            return TSeparateurGrille::ssPlein;
        // Rows 0, 3, 6 and 9 get the full line. The max keeps the modulus from being zero.
        return c.Ligne % std::max(g->CellulesParLigne(), 1) != 0 ? TSeparateurGrille::ssTiers
                                                                 : TSeparateurGrille::ssPlein;
    };
    g->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton bouton, TShiftState, int32_t, int32_t,
                                   TCoordonneeGrille c) { AppuiCellule(bouton, c.Colonne, c.Ligne); };
    g->SurGrilleMouseMove = [this](QObject*, TShiftState, int32_t, int32_t, TCoordonneeGrille c) {
        DeplacementCellule(c.Colonne, c.Ligne);
    };
    g->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton, TShiftState, int32_t, int32_t, TCoordonneeGrille c) {
        RelachementCellule(c.Colonne, c.Ligne);
    };
    // Row titles are the minutes within the hour, 5 to 55; the first row gets a blank in place of
    // 0.
    QStringList lignes;
    for (int32_t r = 0; r < 12; ++r)
        lignes << (r == 0 ? QStringLiteral(" ") : QString::number(5 * r));
    g->SetTitreLignes(lignes);

    PanelDureeInterRencontres = new TQxSkinPanel(PanelIndispoRencontre);
    PanelDureeInterRencontres->setObjectName(QStringLiteral("PanelDureeInterRencontres"));
    GBDureeInterRencontres = new TQxSkinGroupBox(PanelDureeInterRencontres);
    GBDureeInterRencontres->setObjectName(QStringLiteral("GBDureeInterRencontres"));
    auto etiquette = [this](const char* nom) {
        auto* l = new QLabel(GBDureeInterRencontres);
        l->setObjectName(QString::fromLatin1(nom));
        return l;
    };
    LabelCommentaireInterRencontres = etiquette("LabelCommentaireInterRencontres");
    LabelCommentaireInterRencontres->setWordWrap(true);
    LabelProfesseurs = etiquette("LabelProfesseurs");
    LabelResponsables = etiquette("LabelResponsables");
    // The tag tells the change handler which box moved: 0 for the teachers, 1 for the guardians.
    auto boite = [this](const char* nom, int32_t tag) {
        auto* c = new TQxbsSkinComboBox(GBDureeInterRencontres);
        c->setObjectName(QString::fromLatin1(nom));
        // Qt emits this signal for changes made by code too, so clearing and refilling a box would
        // be taken for a user's choice without the FRemplissageCombos test.
        connect(c, &QComboBox::currentIndexChanged, this, [this, tag](int) {
            if (!FRemplissageCombos)
                ComboDureeInterRencontresChange(tag);
        });
        c->setEnabled(!cadre::ModeConsultation());
        return c;
    };
    ComboDureeInterRencontreProfesseurs = boite("ComboDureeInterRencontreProfesseurs", 0);
    ComboDureeInterRencontreResponsables = boite("ComboDureeInterRencontreResponsables", 1);
    // Stays hidden until Entrer or Actualiser finds the form in session mode.
    PanelDureeInterRencontres->hide();
}

TFicheAffIndisponibiliteRencontre::~TFicheAffIndisponibiliteRencontre()
{
    // A form that another has already replaced as the instance must not reset the shared flag,
    // which by then speaks for its successor.
    if (fair::Instance == this && fair::Affichee)
        Sortir();
}

void TFicheAffIndisponibiliteRencontre::Placer(const TypeTailleAffichage& tailles,
                                               const TRectangleAffichage& rectangle)
{
    // Disposer works from the panel's current size, so it runs after the base class has done its
    // placing.
    TFormAffichageVOK::Placer(tailles, rectangle);
    Disposer();
}

void TFicheAffIndisponibiliteRencontre::resizeEvent(QResizeEvent* e)
{
    TFormAffichageVOK::resizeEvent(e);
    Disposer();
}

// Moves the panel, with its controls, into another host while this form keeps handling its events.
// A null host only skips the geometry.
void TFicheAffIndisponibiliteRencontre::IntegrerDans(QWidget* hote)
{
    PanelIndispoRencontre->hide();
    PanelIndispoRencontre->setParent(hote);
    if (hote != nullptr)
        PanelIndispoRencontre->setGeometry(hote->rect());
    // Qt leaves a widget hidden after setParent, so it has to be shown explicitly.
    PanelIndispoRencontre->show();
    Disposer();
}

// Only ever narrows the offered width and leaves the height as it was. For teachers at index 3 the
// table gives 500: an offer of 800 becomes 500, an offer of 400 stays 400.
void TFicheAffIndisponibiliteRencontre::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur,
                                                            int32_t&)
{
    // Indexes beyond the tables fall back on their last entry.
    const size_t i = std::min<size_t>(tailles.IndiceLargeur, 9);
    // The genre is asked for directly instead of using FMode, which follows the genre only once
    // Entrer has run.
    const uint8_t genre = GenreCourant();
    const int32_t taille = genre == fair::GA::Professeurs ? fair::TaillesProfesseurs[i]
                           : genre == fair::GA::Eleves   ? fair::TaillesEleves[i]
                           : NombreDeCalendriers() > 0   ? fair::TaillesAvecCalendriers[i]
                                                         : fair::TaillesSansCalendriers[i];
    if (taille > 0)
        largeur = std::min(largeur, taille);
}

void TFicheAffIndisponibiliteRencontre::Entrer()
{
    fair::Affichee = true;
    // A provisional caption: Actualiser replaces it with the grid's title as soon as there is
    // something to show.
    PanelTitreGrille->SetCaption(QString::fromStdString(Titre()));
    const uint8_t genre = GenreCourant();
    GrilleDisponibilite->SetGrilleCursor(22);
    if (genre == fair::GA::Eleves)
        FMode = fair::MI::Responsables;
    else if (genre == fair::GA::Professeurs)
        FMode = fair::MI::Professeurs;
    else {
        // Any genre other than students or teachers leads to the session's own pauses.
        FMode = fair::MI::Session;
        GrilleDisponibilite->SetGrilleCursor(17);
    }
    PanelDureeInterRencontres->setVisible(FMode == fair::MI::Session);
    // Comes after the mode's choice so that the consultation cursor overrides it.
    if (cadre::ModeConsultation())
        GrilleDisponibilite->SetGrilleCursor(15);
    FElements.clear();
    // FMode must be settled before this call, since the owners, the message, the title and the
    // minute map all depend on it.
    Actualiser(0);
}

void TFicheAffIndisponibiliteRencontre::Sortir()
{
    FElements.clear();
    // Abandons a drag in progress, so that a release arriving later writes nothing.
    FGlisserEnCours = false;
    fair::Affichee = false;
}

void TFicheAffIndisponibiliteRencontre::RemplirElements()
{
    FElements.clear();
    // Without a session the list stays empty, which is what makes Actualiser show the message in
    // place of the grid.
    if (AucuneSessionRencontre())
        return;
    const uint32_t session = SessionRencontreCourante();
    switch (FMode) {
    case fair::MI::Responsables: {
        // The tab keeps the first guardian, the second, or both when it is neither Premier nor
        // Second. A guardian shared by two selected students is entered once, and a missing one,
        // given as 0, is skipped.
        const uint8_t choix = AffichagesRencontres().Onglet;
        for (uint32_t eleve : fair::SelectionDuGenre(fair::GA::Eleves)) {
            if (choix != OngletResponsable::Second)
                fair::AjouterTrie(FElements, Responsable1Eleve(eleve));
            if (choix != OngletResponsable::Premier)
                fair::AjouterTrie(FElements, Responsable2Eleve(eleve));
        }
        break;
    }
    case fair::MI::Professeurs:
        for (uint32_t p : fair::SelectionDuGenre(fair::GA::Professeurs))
            fair::AjouterTrie(FElements, p);
        break;
    default:
        // The session's own pauses: the current session, which the sessions list's selection makes.
        fair::AjouterTrie(FElements, session);
        break;
    }
}

// Explains an empty FElements, so it makes sense only after RemplirElements has run.
std::string TFicheAffIndisponibiliteRencontre::Message() const
{
    if (AucuneSessionRencontre())
        return TexteAucuneSessionRencontre();
    if (FMode == fair::MI::Responsables) {
        // Tells apart the two ways of having no guardian: no student is selected, or the selected
        // students have none for the tab in use.
        if (fair::SelectionDuGenre(fair::GA::Eleves).empty())
            return TraduireCle("FicAffOngletResponsableDisponibiliteRencontreSansSelec3");
        return TraduireCle("FicAffOngletResponsableDesideratasRencontreSansSelec1") + "\r\n" +
               TraduireCle("FicAffOngletResponsableDesideratasRencontreSansSelec2");
    }
    if (FMode == fair::MI::Professeurs)
        return TraduireCle("FicAffRencontreProfesseurSansSelecIndisp");
    return std::string();
}

std::string TFicheAffIndisponibiliteRencontre::TitreGrille() const
{
    const int32_t n = int32_t(FElements.size());
    switch (FMode) {
    case fair::MI::Professeurs:
        if (n == 1)
            return TitreAffichage(LibelleCiviliteProfesseur(FElements[0]) + " " + NomProfesseur(FElements[0]), 1, "");
        return TitreAffichage("", n, TraduireCle("WinConstProfesseursMin"));
    case fair::MI::Responsables:
        if (n == 1)
            return TitreAffichage(NomCompletResponsable(FElements[0]), 1, "");
        // Both names are given only when they come from a single student. Two guardians reached
        // through two students are shown as a count.
        if (n == 2 && InfosGenre(fair::GA::Eleves).Selection.Nombre == 1)
            return NomCompletResponsable(FElements[0]) + " " + TraduireCle("FicAffGrilleIndisponibiliteRencontreEtDe") +
                   " " + NomCompletResponsable(FElements[1]) + " - " +
                   TraduireCle("FicAffGrilleIndisponibiliteRencontreIndisDe");
        return TitreAffichage("", n, TraduireCle("WinConstResponsablesMin"));
    default:
        return LibelleSession(SessionRencontreCourante()) + " - " +
               TraduireCle("FicAffGrilleIndisponibiliteRencontrePauses");
    }
}

void TFicheAffIndisponibiliteRencontre::RemplirEtatMinutes()
{
    const uint32_t session = SessionRencontreCourante();
    // The session's pauses are read with no owner list; the other modes combine the maps of all
    // the owners in FElements. FMode is passed there as the kind of owner, so its values must
    // agree with those of GenreElementRencontre.
    if (FMode == fair::MI::Session)
        CarteCombinee(FEtatMinutes, GenreElementRencontre::Session, {}, session, VueCarteCombinee::Sessions);
    else
        CarteCombinee(FEtatMinutes, FMode, FElements, session);
}

// Minutes outside the day, below 0 or from 1440 on, read as carrying no flag instead of indexing
// past the map.
uint32_t TFicheAffIndisponibiliteRencontre::EtatMinute(int32_t minute) const
{
    return minute >= 0 && minute < 1440 ? FEtatMinutes[size_t(minute)] : 0;
}

// Converts a cell to a minute of the day, counted from the full hour in which the session starts.
// With FDebut at 1050 (17:30), column 1 and row 3 give 1020 + 75 = 1095, or 18:15.
int32_t TFicheAffIndisponibiliteRencontre::MinuteDeCellule(int32_t colonne, int32_t ligne) const
{
    return (std::max(FDebut, 0) / 60) * 60 + MinuteGrille(colonne, ligne);
}

// Reloads the session's bounds, on which painting, pressing and MinutesCouvertes rely, then fits
// the columns to the grid's present width. The grid must therefore have been laid out beforehand.
void TFicheAffIndisponibiliteRencontre::PreparerGrille()
{
    const uint32_t session = SessionRencontreCourante();
    FDebut = DebutDeSession(session);
    FDuree = DureeSession(session);
    TQxCustomGrille* g = GrilleDisponibilite;
    // At least one column, which also protects the division below.
    const int32_t colonnes = std::max(NombreHeures(FDebut, FDuree), 1);
    g->SetColCount(colonnes);
    g->SetVisibleCol(7);
    const int32_t disponible = g->width() - g->MargeDroite() - g->EpaisseurTitreLignes();
    // The columns share the room left, within 20 to 120 pixels: 700 pixels over 4 hours would give
    // 175 and are held to 120.
    g->SetColWidth(std::max(20, std::min(120, disponible / colonnes)));
    QStringList titres;
    // Titles are full hours even when the session starts later in the hour: a start at 1050 gives
    // 17 x 60 = 1020 for the first column.
    for (int32_t c = 0; c < colonnes; ++c)
        titres << QString::fromStdString(TOutilDuree::MinutesEnHeuresEtMinutes(double((c + FDebut / 60) * 60)));
    g->SetTitreColonnes(titres);
    g->RafraichirGrille();
}

void TFicheAffIndisponibiliteRencontre::PreparerDureesInterRencontres()
{
    const uint32_t session = SessionRencontreCourante();
    const bool existe = ExisteSession(session);
    // Same order as the boxes in the loop below, which takes one value per turn.
    const int32_t valeurs[2] = {existe ? DureeInterRencontresProfesseursSession(session) : 0,
                                existe ? DureeInterRencontresResponsablesSession(session) : 0};
    // Silences the change handlers while the boxes are emptied and refilled; otherwise the
    // intermediate selections would be saved to the session.
    FRemplissageCombos = true;
    int32_t i = 0;
    for (TQxbsSkinComboBox* c : {ComboDureeInterRencontreProfesseurs, ComboDureeInterRencontreResponsables}) {
        c->clear();
        c->addItem(fair::Texte("FicAffGrilleIndisponibiliteRencontreAucune"));
        // Entry n stands for n minutes and entry 0 for none, so a box's index is the duration
        // itself. ComboDureeInterRencontresChange saves the index on that basis.
        for (int32_t n = 1; n <= 10; ++n)
            c->addItem(QString::number(n) + QStringLiteral(" ") + fair::Texte("FicAffGrilleIndisponibiliteRencontreMn"));
        c->setCurrentIndex(std::clamp(valeurs[i++], 0, 10));
        c->setEnabled(!cadre::ModeConsultation());
    }
    FRemplissageCombos = false;
    // The box widths come from their entries, so the measuring has to follow the filling.
    CalculerTaillePanelDureeInterRencontres();
}

// Lays out the group from top to bottom and ends by fixing the panel's height, which Disposer then
// reads.
void TFicheAffIndisponibiliteRencontre::CalculerTaillePanelDureeInterRencontres()
{
    if (FMode != fair::MI::Session)
        return;
    TQxSkinGroupBox* gb = GBDureeInterRencontres;
    const int32_t largeurPanel = PanelIndispoRencontre->width();
    gb->SetCaption(QStringLiteral(" ") + fair::Texte("FicAffGrilleIndisponibiliteRencontreInterRencontres") +
                   QStringLiteral(" "));
    const int32_t largeurGroupe = std::max(largeurPanel - 20, 40);
    constexpr int32_t HautClient = 18; // under the group's caption
    LabelCommentaireInterRencontres->setText(fair::Texte("FicAffGrilleIndisponibiliteRencontreLapsDeTemps"));
    const int32_t largeurCommentaire = std::max(largeurGroupe - 20, 20);
    // The comment's height depends on the width it may wrap in, hence a new calculation whenever
    // the panel's width changes.
    const int32_t hauteurCommentaire = LabelCommentaireInterRencontres->heightForWidth(largeurCommentaire);
    LabelCommentaireInterRencontres->setGeometry(10, HautClient + 2, largeurCommentaire,
                                                 std::max(hauteurCommentaire, 16));
    auto largeurBoite = [](TQxbsSkinComboBox* c) {
        int32_t l = 0;
        for (int32_t k = 0; k < c->count(); ++k)
            l = std::max(l, fair::LargeurTexte(c, c->itemText(k)));
        return l + 40;
    };
    LabelProfesseurs->setText(fair::Texte("FicAffGrilleIndisponibiliteRencontrePourLesprofesseurs"));
    LabelResponsables->setText(fair::Texte("FicAffGrilleIndisponibiliteRencontrePourLesResponsables"));
    const int32_t hauteurBoite = 22;
    // QRect::bottom() is the last row inside the rectangle, so 1 is added before the 10-pixel gap.
    // A comment 16 high placed at 20 has its bottom at 35, and this line starts at 46.
    const int32_t y = LabelCommentaireInterRencontres->geometry().bottom() + 1 + 10;
    LabelProfesseurs->setGeometry(10, y, fair::LargeurTexte(LabelProfesseurs, LabelProfesseurs->text()), hauteurBoite);
    QRect boiteP(LabelProfesseurs->geometry().right() + 1 + 10, y, largeurBoite(ComboDureeInterRencontreProfesseurs),
                 hauteurBoite);
    QRect etiquetteR(boiteP.right() + 1 + 10, y, fair::LargeurTexte(LabelResponsables, LabelResponsables->text()),
                     hauteurBoite);
    QRect boiteR(etiquetteR.right() + 1 + 10, y, largeurBoite(ComboDureeInterRencontreResponsables), hauteurBoite);
    // The test includes a right margin of 10 pixels beyond the guardians' box.
    if (largeurGroupe < boiteR.right() + 1 + 10) {
        // The guardians on a second line, both boxes at one left.
        const int32_t y2 = boiteP.bottom() + 1 + 10;
        etiquetteR.moveTo(10, y2);
        // The larger of the two positions, so that the shared left edge clears both labels.
        const int32_t gauche = std::max(boiteP.left(), etiquetteR.right() + 1 + 10);
        boiteR.moveTo(gauche, y2);
        boiteP.moveLeft(gauche);
    }
    ComboDureeInterRencontreProfesseurs->setGeometry(boiteP);
    LabelResponsables->setGeometry(etiquetteR);
    ComboDureeInterRencontreResponsables->setGeometry(boiteR);
    // Measured from the guardians' box, the lowest control in either arrangement. With the line at
    // 46, the group is 78 high on one line and 110 on two.
    const int32_t hauteurGroupe = boiteR.bottom() + 1 + 10;
    gb->setGeometry(10, 10, largeurGroupe, hauteurGroupe);
    PanelDureeInterRencontres->setFixedHeight(gb->geometry().bottom() + 1 + 10);
}

// Stacks the title at the top and the session's panel at the bottom, and gives the grid what
// remains. With a height of 560 and a panel of 130, the grid runs from 24 to 430.
void TFicheAffIndisponibiliteRencontre::Disposer()
{
    const QRect r = PanelIndispoRencontre->rect();
    LabelMessage->setGeometry(r.adjusted(10, 10, -10, -10));
    int32_t haut = 0;
    // isHidden reports an explicit hide only, whereas isVisible would also be false while a parent
    // is not yet shown, and the title would lose its place.
    if (!PanelTitreGrille->isHidden()) {
        PanelTitreGrille->setGeometry(0, 0, r.width(), fair::HauteurTitre);
        haut = fair::HauteurTitre;
    }
    int32_t bas = r.height();
    if (FMode == fair::MI::Session && !PanelDureeInterRencontres->isHidden()) {
        // Must precede the reading of the height, which it sets for the present width.
        CalculerTaillePanelDureeInterRencontres();
        const int32_t h = PanelDureeInterRencontres->height();
        // When room is short the panel stops below the title and the grid shrinks to nothing.
        PanelDureeInterRencontres->setGeometry(0, std::max(bas - h, haut), r.width(), h);
        bas = std::max(bas - h, haut);
    }
    GrilleDisponibilite->setGeometry(0, haut, r.width(), std::max(bas - haut, 0));
}

void TFicheAffIndisponibiliteRencontre::Actualiser(int32_t)
{
    RemplirElements();
    if (FElements.empty()) {
        LabelMessage->setText(QString::fromStdString(Message()));
        LabelMessage->show();
        PanelTitreGrille->hide();
        GrilleDisponibilite->hide();
        PanelDureeInterRencontres->hide();
        return;
    }
    LabelMessage->hide();
    PanelTitreGrille->SetCaption(QString::fromStdString(TitreGrille()));
    PanelTitreGrille->show();
    PanelDureeInterRencontres->setVisible(FMode == fair::MI::Session);
    // Gives the grid its width before PreparerGrille divides it into columns.
    Disposer();
    // Filled before PreparerGrille, which has the grid repainted from this map.
    RemplirEtatMinutes();
    PreparerGrille();
    if (FMode == fair::MI::Session)
        PreparerDureesInterRencontres();
    GrilleDisponibilite->show();
    // A second pass, because filling the boxes may have widened them and so changed the panel's
    // height.
    Disposer();
}

// The drag selects a band of minutes repeated over a range of hours, not one continuous period.
// From 70 (hour 1, minute 10) to 205 (hour 3, minute 25) it covers minutes 10 to 25 in columns 1,
// 2 and 3. Taking min and max lets the drag go in any direction.
bool TFicheAffIndisponibiliteRencontre::DansGlisser(int32_t colonne, int32_t ligne) const
{
    const int32_t h1 = std::min(FMinuteAppui / 60, FMinuteCourante / 60),
                  h2 = std::max(FMinuteAppui / 60, FMinuteCourante / 60);
    const int32_t b1 = std::min(FMinuteAppui % 60, FMinuteCourante % 60),
                  b2 = std::max(FMinuteAppui % 60, FMinuteCourante % 60);
    return colonne >= h1 && colonne <= h2 && ligne * 5 >= b1 && ligne * 5 <= b2;
}

// The tests go by priority: outside the session, under the drag, unavailable, session pause, free.
// A cell is coloured from its first minute alone.
TColor TFicheAffIndisponibiliteRencontre::CouleurCellule(int32_t colonne, int32_t ligne, bool& hachuree) const
{
    hachuree = false;
    const int32_t m = MinuteDeCellule(colonne, ligne);
    if (m < FDebut || m >= FDebut + FDuree)
        return clBtnFace;
    const uint32_t w = EtatMinute(m);
    if (FGlisserEnCours && DansGlisser(colonne, ligne)) {
        // Erasing an unavailability does not remove the session's pause underneath, so the preview
        // already shows the pause colour that will remain.
        if (FMode != fair::MI::Session && FCouleurGlisser == fair::Gris && (w & fair::DM::Session) != 0)
            return fair::PauseAilleurs;
        return FCouleurGlisser;
    }
    if ((w & fair::DM::Indisponible) != 0) {
        // Solid red needs MemeEtat beside Indisponible in the combined map. Without it the cell is
        // hatched, and the grey returned is only the ground under the stripes.
        if ((w & fair::DM::MemeEtat) != 0)
            return CouleurRouge();
        hachuree = true;
        return fair::Gris;
    }
    if ((w & fair::DM::Session) != 0)
        return FMode == fair::MI::Session ? fair::PauseSession : fair::PauseAilleurs;
    return fair::Gris;
}

void TFicheAffIndisponibiliteRencontre::DessinerCellule(QPainter& peintre, int32_t colonne, int32_t ligne,
                                                        const QRect& rect)
{
    bool hachuree = false;
    peintre.fillRect(rect, QCouleur(CouleurCellule(colonne, ligne, hachuree)));
    if (!hachuree)
        return;
    // The stripes run on from cell to cell.
    const int32_t ox = DecalageHachures(12, GrilleDisponibilite->ColWidth()),
                  oy = DecalageHachures(12, GrilleDisponibilite->RowHeight());
    HachurerRectangle3Couleurs(peintre, rect, 12, oy, ox, 0, ligne, colonne, fair::Gris, fair::Gris, CouleurRouge());
}

// Expands the band of DansGlisser into single minutes of the day. The last row counts in full:
// rows 10 to 25 over three hours give 3 x 20 = 60 minutes.
std::vector<int32_t> TFicheAffIndisponibiliteRencontre::MinutesCouvertes() const
{
    std::vector<int32_t> minutes;
    const int32_t h1 = std::min(FMinuteAppui / 60, FMinuteCourante / 60),
                  h2 = std::max(FMinuteAppui / 60, FMinuteCourante / 60);
    const int32_t b1 = std::min(FMinuteAppui % 60, FMinuteCourante % 60),
                  b2 = std::max(FMinuteAppui % 60, FMinuteCourante % 60);
    const int32_t base = (FDebut / 60) * 60;
    for (int32_t h = h1; h <= h2; ++h)
        for (int32_t b = b1; b <= b2; b += 5)
            for (int32_t k = 0; k < 5; ++k) {
                const int32_t m = base + h * 60 + b + k;
                // Filtered minute by minute, so a session starting or ending inside a cell or an
                // hour gets nothing outside its bounds.
                if (m >= FDebut && m < FDebut + FDuree)
                    minutes.push_back(m);
            }
    return minutes;
}

void TFicheAffIndisponibiliteRencontre::AppuiCellule(Qt::MouseButton bouton, int32_t colonne, int32_t ligne)
{
    FGlisserEnCours = false;
    if (cadre::ModeConsultation() || FElements.empty())
        return;
    FRectangleAppui = FRectangleCourant = QRect(colonne, ligne, 1, 1);
    FMinuteAppui = MinuteGrille(colonne, ligne);
    // FMinuteAppui counts from the first column's full hour, so the bounds are put on the same
    // scale. A start at 1050 lasting 120 minutes accepts presses from 30 to 149.
    const int32_t debut = FDebut % 60;
    if (bouton != Qt::LeftButton || FMinuteAppui < debut || FMinuteAppui >= debut + FDuree)
        return;
    FMinuteCourante = FMinuteAppui;
    FGlisserEnCours = true;
    const uint32_t w = EtatMinute(MinuteDeCellule(colonne, ligne));
    // The pressed cell decides for the whole drag: if it is already marked the drag erases,
    // otherwise it marks. Grey as the drag colour is what later means erasing.
    const bool peinte = (w & (FMode == fair::MI::Session ? fair::DM::Session : fair::DM::Indisponible)) != 0;
    FCouleurGlisser = peinte ? fair::Gris : FMode == fair::MI::Session ? fair::PauseSession : CouleurRouge();
    // Called once the drag is flagged as running, since it would return at once otherwise; it has
    // the pressed cell repainted.
    DeplacementCellule(colonne, ligne);
}

void TFicheAffIndisponibiliteRencontre::DeplacementCellule(int32_t colonne, int32_t ligne)
{
    if (!FGlisserEnCours)
        return;
    // The pointer may leave the grid during a drag, so the cell is brought back to the nearest
    // edge.
    colonne = std::clamp(colonne, 0, std::max(GrilleDisponibilite->ColCount() - 1, 0));
    ligne = std::clamp(ligne, 0, 11);
    const QRect cellule(colonne, ligne, 1, 1);
    // Only the cells the drag's rectangle covered or covers are painted again.
    const QRect avant = FRectangleAppui.united(FRectangleCourant), apres = FRectangleAppui.united(cellule);
    // The former rectangle is included so that cells it no longer covers regain their stored
    // colour. It has to be worked out before FRectangleCourant is overwritten below.
    const QRect zone = avant.united(apres);
    GrilleDisponibilite->InvaliderCellules(QRect(QPoint(zone.left(), zone.top()), QPoint(zone.right(), zone.bottom())));
    FRectangleCourant = cellule;
    FMinuteCourante = MinuteGrille(colonne, ligne);
}

void TFicheAffIndisponibiliteRencontre::RelachementCellule(int32_t colonne, int32_t ligne)
{
    // A press that started no drag changes nothing at its release.
    if (!FGlisserEnCours)
        return;
    // Cleared before the repainting, so that cells take their colour from the map and not from the
    // preview.
    FGlisserEnCours = false;
    // Consultation mode is tested again, as it may have come on since the press.
    if (cadre::ModeConsultation())
        return;
    colonne = std::clamp(colonne, 0, std::max(GrilleDisponibilite->ColCount() - 1, 0));
    ligne = std::clamp(ligne, 0, 11);
    FMinuteCourante = MinuteGrille(colonne, ligne);
    TCarteMinutes masque{};
    for (int32_t m : MinutesCouvertes())
        FixerMinute(masque, m, true);
    // One mask is applied to all the owners in FElements. The last argument is true to mark the
    // minutes and false, for a grey drag, to clear them.
    EcrireMinutesProprietaires(SessionRencontreCourante(), FMode, FElements, masque, FCouleurGlisser != fair::Gris);
    if (FMode == fair::MI::Professeurs)
        // The teachers list shows their occupation: it is refreshed, and this form with it.
        ActualiserAffichages(true, false, true, 0);
    // The map is read back after the write, so the grid shows what was stored.
    RemplirEtatMinutes();
    GrilleDisponibilite->RafraichirGrille();
}

void TFicheAffIndisponibiliteRencontre::ComboDureeInterRencontresChange(int32_t tag)
{
    TQxbsSkinComboBox* c = tag == 0 ? ComboDureeInterRencontreProfesseurs : ComboDureeInterRencontreResponsables;
    // The index is the number of minutes; a box without a selection gives -1, saved as 0.
    ChangerDureeInterRencontres(SessionRencontreCourante(), tag == 0, std::max(c->currentIndex(), 0));
    // Refills both boxes from the session; FRemplissageCombos keeps that from calling this method
    // again.
    Actualiser(0);
}

void InscrireFicheAffIndisponibiliteRencontre()
{
    fair::Affichee = false;
    // Only a factory is registered here; the form itself is built when that function is called.
    InscrireClasseAffichage("TFicheAffIndisponibiliteRencontre",
                            [] { return std::make_unique<TFicheAffIndisponibiliteRencontre>(); });
}
