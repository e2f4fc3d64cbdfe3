/*
 * Window showing the hours of a forecast structure as a table of subjects by levels, with totals
 * on the right and below. Actualiser drives it: it filters the chosen levels, refills the family
 * combo, computes FDonnees, rebuilds the columns and lays everything out. The table is four
 * separate lists placed edge to edge, which the drawing methods fill from FDonnees through the
 * Texte methods. Two outer scroll bars and the main list keep the lists aligned, FSynchronisation
 * stopping their notifications from answering one another. The chosen levels and family are held
 * outside the window, so they survive its closing.
 */
#include "forecast/ui/FicCoutStructurePRV.h"

#include "forecast/ui/FicNiveauxStructurePRV.h"
#include "forecast/ui/FicStructurePRV.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/ui/ControlesPrevision.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Familles.h"
#include "settings/GenresFamilles.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace fic_cout_structure_prv {

// Handed to the base class constructor. A QPointer goes back to null by itself when the window is
// destroyed.
QPointer<TFormAffichageVOK> Instance;

// Header rows of the main list and of the right totals: level, pupils, classes, average. Subject m
// is therefore drawn on row m + 4, an offset used by the texts, the drawing and the vertical
// scroll bar alike.
constexpr int32_t LignesFixes = 4;
constexpr int32_t LargeurPremiere = 100;
constexpr int32_t LargeurNiveau = 60;
constexpr int32_t LargeurMinNiveau = 50;
constexpr int32_t LargeurTotaux = 60;
constexpr int32_t Marge = 8;
constexpr int32_t Bande = 15;
constexpr int32_t HauteurCriteres = 52;

// Level i is column "N" + (i + 1), so the first is "N1". ConstruireListes creates the columns and
// Retaillage resizes them through this same name.
std::string NomColonneNiveau(size_t i) { return "N" + std::to_string(i + 1); }

TJeuxCouleurs Jeu(TVokStringList* l)
{
    TJeuxCouleurs jeu;
    TQxSkinListe::JeuCouleursListe(l, jeu);
    return jeu;
}

// The lists get no scroll bar of their own: the window's two shared bars move them together.
TQxSkinListe* NouvelleListe(QWidget* parent, const char* nom, int32_t colonnesFixes, int32_t lignesFixes)
{
    return ListePrevision(parent, nom,
                          {.ColonnesFixes = colonnesFixes, .LignesFixes = lignesFixes,
                           .HauteurLigne = TFicheAffichagePrevision::HauteurLigne, .Options = 0,
                           .Barres = TScrollStyle::ssNone});
}

} // namespace fic_cout_structure_prv
namespace fcsp = fic_cout_structure_prv;

// Returns a reference, so callers change the choice by writing to it. 0 means no family; the value
// lasts until the program ends.
uint32_t& FamilleCoutStructure()
{
    static uint32_t famille = 0;
    return famille;
}

TFicheCoutStructurePRV::TFicheCoutStructurePRV(QWidget* parent) : TFicheAffichageStructurePrevision(parent, fcsp::Instance)
{
    setObjectName(QStringLiteral("FicheCoutStructurePRV"));
    resize(900, 500);

    CreerPanneau("PanelCoutStructurePRV", RetaillagePanneau::Apres);
    FTitre = PanneauTitre(FPanneau, "PanelTitre");
    // No configuration button in consultation mode; PanelTitreConfigurationClick tests the mode
    // again.
    FTitre->SetBoutonConfiguration(!ModeConsultation());
    FTitre->OnConfigurationClick = [this](QObject*) { PanelTitreConfigurationClick(); };

    PanelCriteres = PanneauSansBord(FPanneau, "PanelCriteres");
    GroupBoxNiveaux = ControleNomme<TQxSkinGroupBox>(PanelCriteres, "GroupBoxNiveaux");
    GroupBoxNiveaux->SetCaption(QStringLiteral(" ") + TexteTraduit("FicCoutStructurePRVChoixNiveaux"));
    LabelNiveaux = ControleNomme<QLabel>(GroupBoxNiveaux, "LabelNiveaux");
    BtnNiveaux = ControleNomme<TQxbsSkinButton>(GroupBoxNiveaux, "BtnNiveaux");
    BtnNiveaux->SetGlyph(ChargerImageRessource(TClasseGraphique::Bitmap, "Btn3Points"));
    BtnNiveaux->OnClick = [this](QObject*) { BtnNiveauxClick(); };
    GroupBoxFamilles = ControleNomme<TQxSkinGroupBox>(PanelCriteres, "GroupBoxFamilles");
    GroupBoxFamilles->SetCaption(QStringLiteral(" ") + TexteTraduit("FicCoutStructurePRVChoixFamille"));
    ComboFamilles = ControleNomme<TQxbsSkinComboBox>(GroupBoxFamilles, "ComboFamilles");
    // Qt emits this signal for changes made by code too, hence the FCreation test while the combo
    // is being filled.
    connect(ComboFamilles, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!FCreation)
            ComboFamillesChange(i);
    });

    PanelListesOuMessage = PanneauSansBord(FPanneau, "PanelListesOuMessage");
    LabelMessage = ControleNomme<QLabel>(PanelListesOuMessage, "LabelMessage");
    LabelMessage->setWordWrap(true);
    LabelMessage->setAlignment(Qt::AlignCenter);
    LabelMessage->setText(TexteTraduit("FicCoutStructurePRVMessageFond"));
    PanelListes = PanneauSansBord(PanelListesOuMessage, "PanelListes");

    ListeCoutStructure = fcsp::NouvelleListe(PanelListes, "ListeCoutStructure", 1, fcsp::LignesFixes);
    ListeCoutStructure->Liste()->SetVokOptions(0);
    ListeCoutStructure->SurRequeteSelection = [](QObject*, TListCoord) { return true; };
    ListeCoutStructure->OnTopLeftChanged = [this](QObject*) { ListeCoutStructureTopLeftChanged(); };
    ListeCoutStructure->SurSelection = [this](QObject*) { SelectionnerLigneDans(ListeCoutStructure, ListeTotauxHorz); };
    ListeCoutStructure->SurAutoriserHint = [](QObject*, uint32_t colonne, const TypeNomColonne&) { return colonne == 1; };
    // Here columns and rows count from 1 and leave out the header: row 3 reads Matieres[2]. Only
    // the label column has a hint, and sub-family rows (RangMatiere 0) give an empty one. The hint
    // brings together the subject and its modality, which the narrow cell may cut.
    ListeCoutStructure->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        const size_t m = size_t(ligne) - 1;
        if (colonne != 1 || ligne == 0 || m >= FDonnees.Matieres.size() || FDonnees.Matieres[m].RangMatiere == 0)
            return std::string();
        return TexteMatiereCout(FDonnees.Matieres[m]) + " " + TexteModaliteCout(FDonnees.Matieres[m]);
    };
    ListeTotauxHorz = fcsp::NouvelleListe(PanelListes, "ListeTotauxHorz", 0, fcsp::LignesFixes);
    ListeTotauxHorz->SurRequeteSelection = [](QObject*, TListCoord) { return true; };
    ListeTotauxHorz->OnTopLeftChanged = [this](QObject*) { ListeTotauxHorzTopLeftChanged(); };
    ListeTotauxHorz->SurSelection = [this](QObject*) { SelectionnerLigneDans(ListeTotauxHorz, ListeCoutStructure); };
    ListeTotauxVert = fcsp::NouvelleListe(PanelListes, "ListeTotauxVert", 1, 0);
    ListeTotalGeneral = fcsp::NouvelleListe(PanelListes, "ListeTotalGeneral", 0, 0);
    // The two right-hand lists have one column whatever the levels, so it is added once here; the
    // columns of the other two are rebuilt by ConstruireListes.
    ListeTotalGeneral->AjouterColonne(
        "1", fcsp::LargeurTotaux, nullptr, nullptr,
        [this](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) { DessinerTotalGeneral(l, ligne, rect); },
        nullptr, "");
    // The same drawing is given for both callbacks, since DessinerTotalHorz tells header rows from
    // subject rows by the row number.
    ListeTotauxHorz->AjouterColonne(
        "1", fcsp::LargeurTotaux,
        [this](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState e) { DessinerTotalHorz(l, ligne, rect, e); },
        nullptr,
        [this](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState e) { DessinerTotalHorz(l, ligne, rect, e); },
        nullptr, "");

    VertScrollBar = new QScrollBar(Qt::Vertical, PanelListes);
    VertScrollBar->setObjectName(QStringLiteral("VertScrollBar"));
    connect(VertScrollBar, &QScrollBar::valueChanged, this, [this](int v) { VertScrollBarChange(v); });
    HorzScrollBar = new QScrollBar(Qt::Horizontal, PanelListes);
    HorzScrollBar->setObjectName(QStringLiteral("HorzScrollBar"));
    connect(HorzScrollBar, &QScrollBar::valueChanged, this, [this](int v) { HorzScrollBarChange(v); });
    // Retaillage shows a bar only when its rows or columns do not all fit.
    VertScrollBar->hide();
    HorzScrollBar->hide();
    FPanneau->hide();
    // Last step: from here a change of the combo reaches ComboFamillesChange.
    FCreation = false;
}

// Starts from empty data, then computes everything again, so nothing of an earlier visit is shown.
void TFicheCoutStructurePRV::Entrer()
{
    AfficherTitreEtMode();
    FDonnees = {};
    Actualiser(0);
}

void TFicheCoutStructurePRV::Sortir() { FDonnees = {}; }

// Full refresh, used after each change of levels, family or calculation mode. The order matters:
// the levels and the family are checked before being copied into FDonnees, the calculation reads
// them there, and the lists are built from its result before Retaillage sizes their columns. The
// parameter is not used.
void TFicheCoutStructurePRV::Actualiser(int32_t)
{
    // A reference to the shared choice: the filtering changes the stored list itself, not a copy.
    std::vector<uint32_t>& choisis = NiveauxChoisis();
    FiltrerNiveauxChoisis(choisis);
    LabelNiveaux->setText(QString::fromStdString(TexteLabelNiveaux(choisis)));
    // Must come before FamilleCoutStructure is read below, as it resets a family that is no longer
    // in the list to 0.
    RemplirEtInitialiserComboFamilles();
    FDonnees.NiveauxChoisis = choisis;
    FDonnees.Famille = FamilleCoutStructure();
    CalculerCoutStructure(FDonnees);
    const bool listes = CoutStructureAffichable(FDonnees);
    PanelListes->setVisible(listes);
    LabelMessage->setVisible(!listes);
    if (listes)
        ConstruireListes();
    Retaillage();
}

void TFicheCoutStructurePRV::RemplirEtInitialiserComboFamilles()
{
    // The former value is restored at the end, so a call made while FCreation is already true
    // leaves it true. Without the flag, adding the first item would select index 0, and
    // ComboFamillesChange would clear the retained family and call Actualiser again.
    const bool avant = FCreation;
    FCreation = true;
    ComboFamilles->clear();
    ComboFamilles->addItem(TexteTraduit("FicCoutStructurePRVAucune"));
    std::vector<uint32_t> familles;
    ParcourirFamillesDeGenre(GenreFamille::Matiere, [&] {
        familles.push_back(FamilleCourante());
        ComboFamilles->addItem(QString::fromStdString(NomFamilleCourante()));
        return false;
    });
    // Entry 0 of the combo is "none", so a family's index is its position + 1: with families 4, 9,
    // 12 and 9 retained, the index is 2. A family not found is forgotten and index 0 is selected.
    uint32_t& retenue = FamilleCoutStructure();
    int32_t index = 0;
    if (retenue != 0) {
        const auto it = std::find(familles.begin(), familles.end(), retenue);
        if (it != familles.end() && FamilleExiste(retenue))
            index = int32_t(it - familles.begin()) + 1;
        else
            retenue = 0;
    }
    ComboFamilles->setEnabled(!familles.empty());
    ComboFamilles->setCurrentIndex(index);
    FCreation = avant;
}

void TFicheCoutStructurePRV::ComboFamillesChange(int32_t index)
{
    uint32_t& retenue = FamilleCoutStructure();
    // Covers both the "none" entry and -1, which Qt sends when nothing is selected.
    if (index <= 0)
        retenue = 0;
    else if (ChercherFamilleDeNom(GenreFamille::Matiere, ComboFamilles->itemText(index).toStdString()))
        retenue = FamilleCourante();
    // Refills the combo from within its own notification; FCreation keeps that from coming back
    // here.
    Actualiser(0);
}

void TFicheCoutStructurePRV::BtnNiveauxClick()
{
    // The window is given no result to read: on OK, Actualiser takes the levels again from
    // NiveauxChoisis.
    TFicheNiveauxStructurePRV fiche(BtnNiveaux);
    if (fiche.exec() == ResultatMessage::OK)
        Actualiser(0);
}

void TFicheCoutStructurePRV::PanelTitreConfigurationClick()
{
    // The mode is tested first, so in consultation the choice is not even offered.
    if (ModeConsultation() || !ChoisirModeDeCalculStructure())
        return;
    // The mode is read again before the title and the calculation, which follow it.
    RelireMode();
    AfficherTitreEtMode();
    Actualiser(0);
}

// ---- Lists ----------------------------------------------------------------------------------------------

void TFicheCoutStructurePRV::ConstruireListes()
{
    // The number of columns follows the chosen levels, so both lists are emptied and rebuilt at
    // each refresh. They receive the same columns in the same order, which lets them share widths
    // and horizontal position.
    ListeCoutStructure->SupprimerColonnes();
    ListeTotauxVert->SupprimerColonnes();
    auto cout = [this](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState e) {
        DessinerCout(l, colonne, ligne, rect, e);
    };
    auto vert = [this](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        DessinerTotalVert(l, colonne, ligne, rect);
    };
    ListeCoutStructure->AjouterColonne("0", fcsp::LargeurPremiere, cout, nullptr, cout, nullptr, "");
    ListeTotauxVert->AjouterColonne("0", fcsp::LargeurPremiere, nullptr, nullptr, vert, nullptr, "");
    for (size_t i = 0; i < FDonnees.Niveaux.size(); ++i) {
        ListeCoutStructure->AjouterColonne(fcsp::NomColonneNiveau(i), fcsp::LargeurNiveau, cout, nullptr, cout, nullptr, "");
        ListeTotauxVert->AjouterColonne(fcsp::NomColonneNiveau(i), fcsp::LargeurNiveau, nullptr, nullptr, vert, nullptr, "");
    }
    // The fixed column counts once the columns exist (an empty list holds none).
    ListeCoutStructure->Liste()->SetFixedCols(1);
    ListeTotauxVert->Liste()->SetFixedCols(1);
    // Subject rows only: the four header rows come from LignesFixes. The two lists at the bottom
    // have no header and two rows each.
    const int32_t lignes = int32_t(FDonnees.Matieres.size());
    ListeCoutStructure->InitialiserLignes(lignes, 0, 0);
    ListeTotauxHorz->InitialiserLignes(lignes, 0, 0);
    ListeTotauxVert->InitialiserLignes(2, 0, 0);
    ListeTotalGeneral->InitialiserLignes(2, 0, 0);
}

// Text of a main list cell, counted from 0 with the header row and label column included. Column
// 2, row 5 is the second level (index 1) and the second subject row (5 - 4 = 1). Positions outside
// the data give an empty text.
std::string TFicheCoutStructurePRV::TexteCoutStructure(int32_t colonne, int32_t ligne) const
{
    static const char* titres[] = {"FicCoutStructurePRVNiveau", "FicCoutStructurePRVNbEleves", "FicCoutStructurePRVNbClasses",
                                   "FicCoutStructurePRVEffMoy"};
    if (colonne < 0 || ligne < 0)
        return {};
    if (ligne < fcsp::LignesFixes) {
        if (colonne == 0)
            return TraduireCle(titres[ligne]);
        const size_t n = size_t(colonne - 1);
        if (n >= FDonnees.Niveaux.size())
            return {};
        const TLigneNiveauCout& niveau = FDonnees.Niveaux[n];
        switch (ligne) {
        case 0: return TexteLibelleNiveauCout(niveau);
        case 1: return TexteNombreElevesNiveau(niveau);
        case 2: return TexteNombreClassesNiveau(niveau);
        default: return TexteEffectifMoyenNiveau(niveau);
        }
    }
    const size_t m = size_t(ligne - fcsp::LignesFixes);
    if (m >= FDonnees.Matieres.size())
        return {};
    const TLigneMatiereCout& matiere = FDonnees.Matieres[m];
    // RangMatiere 0 marks the row of a sub-family, which is named by its family instead of a
    // subject.
    if (colonne == 0)
        return matiere.RangMatiere == 0 ? TexteSousFamilleCout(FDonnees, matiere) : TexteMatiereCout(matiere);
    return TexteHeuresCellule(FDonnees, m, size_t(colonne - 1));
}

std::string TFicheCoutStructurePRV::TexteTotauxHorz(int32_t ligne) const
{
    switch (ligne) {
    case 0: return TraduireCle("FicCoutStructurePRVTotal");
    case 1: return TexteTotalEleves(FDonnees);
    case 2: return TexteTotalClasses(FDonnees);
    case 3: return TexteEffectifMoyenGeneral(FDonnees);
    default: break;
    }
    // A negative row would become a huge size_t here, so the single comparison below also rejects
    // it.
    const size_t m = size_t(ligne - fcsp::LignesFixes);
    return m < FDonnees.Matieres.size() ? TexteTotalHeuresMatiere(FDonnees.Matieres[m]) : std::string();
}

std::string TFicheCoutStructurePRV::TexteTotauxVert(int32_t colonne, int32_t ligne) const
{
    if (colonne == 0)
        return TraduireCle(ligne == 0 ? "FicCoutStructurePRVTotalHeures" : "FicCoutStructurePRVHPE");
    // Column 0 holds the captions, so level n stands in column n + 1, as in the main list.
    const size_t n = size_t(colonne - 1);
    if (colonne < 0 || n >= FDonnees.Niveaux.size())
        return {};
    return ligne == 0 ? TexteTotalHeuresNiveau(FDonnees.Niveaux[n]) : TexteHPENiveau(FDonnees.Niveaux[n]);
}

std::string TFicheCoutStructurePRV::TexteTotalGeneral(int32_t ligne) const
{
    return ligne == 0 ? TexteTotalHeuresCout(FDonnees) : TexteHPEGeneral(FDonnees);
}

// A negative RangSousFamille means a subject outside any sub-family. An index past the end gives
// false, so callers need no check of their own before reading Matieres[m].
bool TFicheCoutStructurePRV::SousFamilleDeLigne(size_t m) const
{
    return m < FDonnees.Matieres.size() && FDonnees.Matieres[m].RangSousFamille >= 0;
}

// Draws a main list cell in one of three ways: header row, hours cell, or label cell with its
// sub-family band and modality. Each path restores the painter saved at the start, so a new early
// return must do so too.
void TFicheCoutStructurePRV::DessinerCout(TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, uint8_t etat)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    if (p == nullptr)
        return;
    const TJeuxCouleurs jeu = fcsp::Jeu(l);
    p->save();
    const QString texte = QString::fromStdString(TexteCoutStructure(colonne, ligne));
    if (ligne < fcsp::LignesFixes) {
        MettreEnGras(*p);
        p->setBrush(QCouleur(ligne == 0 ? jeu.Couleurs[0] : jeu.Couleurs[6]));
        p->setPen(ligne == 0 ? QCouleur(jeu.Couleurs[5]) : QColor(Qt::white));
        const uint16_t alignement = colonne == 0 ? DT_LEFT : ligne == 0 ? DT_CENTER : DT_RIGHT;
        DessinerTexteCellule(*p, rect, 3, 2, texte, alignement | DT_SINGLELINE | DT_END_ELLIPSIS);
        p->restore();
        return;
    }
    const size_t m = size_t(ligne - fcsp::LignesFixes);
    const bool selectionnee = (etat & gdSelected) != 0;
    const bool sousFamille = SousFamilleDeLigne(m);
    const bool ligneSousFamille = sousFamille && FDonnees.Matieres[m].RangMatiere == 0;
    // The selection colour comes first, then the label column's own colour, then the list's
    // background.
    const QColor fond = selectionnee ? QCouleur(l->CouleurSelection) : colonne == 0 ? QCouleur(jeu.Couleurs[0]) : QCouleur(l->Color());
    p->setBrush(fond);
    p->setPen(selectionnee ? QColor(Qt::white) : QColor(Qt::black));
    if (colonne != 0) {
        // Bold for sub-family rows and for subjects outside any sub-family; the subjects inside
        // one stay normal, which shows them as its detail.
        MettreEnGras(*p, !sousFamille || ligneSousFamille);
        DessinerTexteCellule(*p, rect, 3, 2, texte, DT_RIGHT | DT_SINGLELINE);
        p->restore();
        return;
    }
    // The label cell is painted in pieces (band, name, modality), so its whole background is
    // filled first and the texts are then written over it.
    p->fillRect(rect, fond);
    QRect zone = rect;
    if (sousFamille) {
        // The sub-family's band, joined to the next row when it belongs to the same sub-family.
        const QRect bande(rect.left(), rect.top(), fcsp::Bande, rect.height());
        p->fillRect(bande, QCouleur(jeu.Couleurs[6]));
        const bool suite = m + 1 < FDonnees.Matieres.size() &&
                           FDonnees.Matieres[m + 1].RangSousFamille == FDonnees.Matieres[m].RangSousFamille;
        p->setPen(QColor(Qt::white));
        p->drawLine(bande.left() + 3, ligneSousFamille ? bande.top() + 4 : bande.top(), bande.left() + 3,
                    suite ? bande.bottom() + 1 : bande.bottom() - 4);
        zone.setLeft(bande.right() + 1);
        if (!ligneSousFamille) {
            p->setPen(QCouleur(l->CouleurLignesSkin));
            p->drawLine(zone.left(), zone.top(), zone.left(), zone.bottom());
            zone.setLeft(zone.left() + 1);
        }
        // The band changed the pen, so the text colour is set again.
        p->setPen(selectionnee ? QColor(Qt::white) : QColor(Qt::black));
    }
    MettreEnGras(*p, !sousFamille || ligneSousFamille);
    if (ligneSousFamille) {
        EcrireTexteCellule(*p, zone, 3, 2, texte, DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
    } else {
        // The last 20 pixels are kept for the modality: if the zone ends at 99, the name stops at
        // 79 and the modality takes 80 to 99. The max keeps a very narrow cell from getting a
        // rectangle that ends before its start.
        QRect libelle = zone;
        libelle.setRight(std::max(libelle.left(), zone.right() - 20));
        EcrireTexteCellule(*p, libelle, 3, 2, texte, DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
        const QRect modalite(zone.right() - 19, zone.top(), 20, zone.height());
        EcrireTexteCellule(*p, modalite, 1, 2, QString::fromStdString(TexteModaliteCout(FDonnees.Matieres[m])),
                           DT_LEFT | DT_SINGLELINE);
    }
    p->restore();
}

void TFicheCoutStructurePRV::DessinerTotalHorz(TVokStringList* l, int32_t ligne, QRect& rect, uint8_t etat)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    if (p == nullptr)
        return;
    const TJeuxCouleurs jeu = fcsp::Jeu(l);
    p->save();
    // Header rows are brought to 0 rather than wrapping to a huge index; the row test on the next
    // line keeps them from being taken for subject 0.
    const size_t m = size_t(std::max(0, ligne - fcsp::LignesFixes));
    const bool normal = ligne >= fcsp::LignesFixes && SousFamilleDeLigne(m) && FDonnees.Matieres[m].RangMatiere != 0;
    MettreEnGras(*p, !normal);
    p->setBrush(QCouleur(jeu.Couleurs[6]));
    p->setPen(QColor(Qt::white));
    DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(TexteTotauxHorz(ligne)),
                         (ligne == 0 ? DT_CENTER : DT_RIGHT) | DT_SINGLELINE);
    // These cells keep their totals colour when selected, so the selection is drawn as a frame.
    // One pixel is taken off each side because drawRect's outline goes one pixel beyond the
    // rectangle's width and height.
    if ((etat & gdSelected) != 0 && ligne >= fcsp::LignesFixes) {
        p->setBrush(Qt::NoBrush);
        p->setPen(QCouleur(l->CouleurSelection));
        p->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    p->restore();
}

void TFicheCoutStructurePRV::DessinerTotalVert(TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect)
{
    // Both bottom lists draw through the same helper, so their rows look alike; only the text and
    // its alignment differ.
    DessinerCelluleTotalPrevision(l, rect, TexteTotauxVert(colonne, ligne),
                                  (colonne == 0 ? DT_LEFT : DT_RIGHT) | DT_SINGLELINE | DT_END_ELLIPSIS);
}

void TFicheCoutStructurePRV::DessinerTotalGeneral(TVokStringList* l, int32_t ligne, QRect& rect)
{
    DessinerCelluleTotalPrevision(l, rect, TexteTotalGeneral(ligne), DT_RIGHT | DT_SINGLELINE);
}

// ---- Layout and synchronisation --------------------------------------------------------------------------

void TFicheCoutStructurePRV::Disposer()
{
    const int32_t largeur = FPanneau->width(), hauteur = FPanneau->height();
    PanelCriteres->setGeometry(fcsp::Marge, 0, std::max(0, largeur - 2 * fcsp::Marge), fcsp::HauteurCriteres);
    GroupBoxNiveaux->setGeometry(0, 2, 220, fcsp::HauteurCriteres - 4);
    LabelNiveaux->setGeometry(10, 20, 170, 20);
    BtnNiveaux->setGeometry(185, 18, 25, 22);
    GroupBoxFamilles->setGeometry(230, 2, 220, fcsp::HauteurCriteres - 4);
    ComboFamilles->setGeometry(10, 18, 200, 22);
    // Leaves room for the title bar, which Retaillage places at 52 + 2 with a height of 25: it
    // ends at 79 and the lists start at 81.
    const int32_t haut = fcsp::HauteurCriteres + 25 + 4;
    PanelListesOuMessage->setGeometry(0, haut, largeur, std::max(0, hauteur - haut));
    Retaillage();
}

// Places the title and either the message or the four lists with their bars. It runs on a change
// of size (from Disposer) and after each calculation, because the list sizes depend on the numbers
// of levels and subjects.
void TFicheCoutStructurePRV::Retaillage()
{
    const int32_t largeurPanel = PanelListesOuMessage->width(), hauteurPanel = PanelListesOuMessage->height();
    PanelListes->setGeometry(0, 0, largeurPanel, hauteurPanel);
    int32_t largeurTitre = std::max(0, largeurPanel - 2 * fcsp::Marge);
    // Without a table, the message is centred, at most 500 wide, and the title takes the full
    // width. The width is fixed before adjustSize, which derives the wrapped height from it.
    if (!CoutStructureAffichable(FDonnees)) {
        const int32_t l = std::max(0, largeurPanel - 20);
        LabelMessage->setFixedWidth(std::min(l, 500));
        LabelMessage->adjustSize();
        LabelMessage->move((largeurPanel - LabelMessage->width()) / 2, std::max(0, (hauteurPanel - LabelMessage->height()) / 2));
        FTitre->setGeometry(fcsp::Marge, fcsp::HauteurCriteres + 2, largeurTitre, 25);
        return;
    }
    const int32_t h = HauteurLigne;
    const int32_t niveaux = int32_t(FDonnees.Niveaux.size());
    const int32_t lignes = int32_t(FDonnees.Matieres.size()) + fcsp::LignesFixes;
    const int32_t largeurTotaux = fcsp::LargeurTotaux + 4;
    // The level columns share the room left, between a minimum and twice their base width.
    const int32_t place = largeurPanel - 2 * fcsp::Marge - fcsp::LargeurPremiere - largeurTotaux - TQxSkinListe::LargeurAscenseur() - 4;
    // With 600 pixels left, 8 levels get 75 each; 4 levels would get 150 but are held at 120, and
    // 15 would get 40 but are raised to 50 and then have to scroll. The test avoids dividing by
    // zero when there is no level.
    const int32_t parNiveau = niveaux > 0 ? std::clamp(place / niveaux, fcsp::LargeurMinNiveau, 2 * fcsp::LargeurNiveau)
                                          : fcsp::LargeurNiveau;
    for (int32_t i = 0; i < niveaux; ++i) {
        ListeCoutStructure->AffecterLargeurColonneNommee(fcsp::NomColonneNiveau(size_t(i)), parNiveau);
        ListeTotauxVert->AffecterLargeurColonneNommee(fcsp::NomColonneNiveau(size_t(i)), parNiveau);
    }
    // Each column counts one pixel more for its grid line. With place = 600, 4 levels of 120 want
    // 100 + 484 + 5 = 589 and fit under 700; 15 levels of 50 want 870, so the list is cut to 700
    // and 17 pixels of height are set aside for the horizontal bar.
    const int32_t largeurVoulue = fcsp::LargeurPremiere + niveaux * (parNiveau + 1) + 5;
    const int32_t largeurMax = std::max(fcsp::LargeurPremiere + 20, place + fcsp::LargeurPremiere);
    const int32_t largeur = std::min(largeurVoulue, largeurMax);
    const bool barreH = largeurVoulue > largeurMax;
    const int32_t hauteurVoulue = lignes * h + lignes + 5;
    // What is left after the two total rows, the bar and the margins, but not less than the four
    // header rows need, however low the window is.
    const int32_t hauteurMax = std::max(4 * (h + 1) + 5, hauteurPanel - 2 * (h + 1) - 22 - (barreH ? 17 : 0) - fcsp::Marge);
    const int32_t hauteur = std::min(hauteurVoulue, hauteurMax);
    ListeCoutStructure->setGeometry(fcsp::Marge, fcsp::Marge, largeur, hauteur);
    const int32_t xTotaux = fcsp::Marge + largeur;
    // The totals share the main list's height on the right and its width below, which keeps their
    // rows and columns facing those of the main list.
    ListeTotauxHorz->setGeometry(xTotaux, fcsp::Marge, largeurTotaux, hauteur);
    const int32_t hauteurBas = 2 * h + 6;
    ListeTotauxVert->setGeometry(fcsp::Marge, fcsp::Marge + hauteur, largeur, hauteurBas);
    ListeTotalGeneral->setGeometry(xTotaux, fcsp::Marge + hauteur, largeurTotaux, hauteurBas);
    ListeCoutStructure->DisposerComposants();
    ListeTotauxHorz->DisposerComposants();
    ListeTotauxVert->DisposerComposants();
    ListeTotalGeneral->DisposerComposants();

    TVokStringList* l = ListeCoutStructure->Liste();
    const int32_t lignesDonnees = lignes - fcsp::LignesFixes;
    // Counted from the geometry given: the list's own counts wait for its first showing.
    const int32_t lignesVisibles = std::max(1, (hauteur - 2 - fcsp::LignesFixes * (h + 1)) / (h + 1));
    // Whole columns only: a width of 700 with levels of 50 gives (700 - 2 - 100 - 1) / 51 = 11. At
    // least 1, as the value also serves as the bar's page step.
    const int32_t colonnesVisibles = std::max(1, (largeur - 2 - fcsp::LargeurPremiere - 1) / (parNiveau + 1));
    // Setting a bar's range or value can emit valueChanged, which would scroll the list in the
    // middle of the layout; the flag makes the handlers ignore it.
    FSynchronisation = true;
    // Positions count from 1, 1 being the first subject row at the top. With 30 rows and 12
    // visible the range is 1 to 19, and at 19 the rows 19 to 30 are shown. The value converts the
    // list's top row: 4 - 4 + 1 = 1 when nothing is scrolled.
    VertScrollBar->setRange(1, std::max(1, lignesDonnees - lignesVisibles + 1));
    VertScrollBar->setPageStep(lignesVisibles);
    VertScrollBar->setValue(l->TopRow() - fcsp::LignesFixes + 1);
    VertScrollBar->setVisible(lignesVisibles < lignesDonnees);
    // The bar starts below the four header rows, which do not scroll.
    const int32_t yBarre = fcsp::Marge + 4 * (h + 1) + 2;
    VertScrollBar->setGeometry(xTotaux + largeurTotaux, yBarre, TQxSkinListe::LargeurAscenseur(), std::max(0, hauteur - (yBarre - fcsp::Marge)));
    // No offset here: with one fixed column, the first level is column 1, so LeftCol is already
    // the bar's position. 15 levels with 11 visible give 1 to 5.
    HorzScrollBar->setRange(1, std::max(1, niveaux - colonnesVisibles + 1));
    HorzScrollBar->setPageStep(colonnesVisibles);
    HorzScrollBar->setValue(l->LeftCol());
    HorzScrollBar->setVisible(colonnesVisibles < niveaux);
    HorzScrollBar->setGeometry(fcsp::Marge + fcsp::LargeurPremiere + 4, fcsp::Marge + hauteur + hauteurBas,
                               std::max(0, largeur - fcsp::LargeurPremiere - 4), TQxSkinListe::HauteurAscenseur());
    FSynchronisation = false;
    // The title follows the table's width but keeps at least 300 pixels, unless the panel itself
    // is narrower.
    largeurTitre = std::max(largeur + largeurTotaux, 300);
    FTitre->setGeometry(fcsp::Marge, fcsp::HauteurCriteres + 2, std::min(largeurTitre, largeurPanel - 2 * fcsp::Marge), 25);
}

// The main list leads: its position is copied to the right totals (rows), the bottom totals
// (columns) and both bars. The flag is up meanwhile, so their own notifications do not scroll it
// back.
void TFicheCoutStructurePRV::ListeCoutStructureTopLeftChanged()
{
    if (FSynchronisation)
        return;
    FSynchronisation = true;
    TVokStringList* l = ListeCoutStructure->Liste();
    if (ListeTotauxHorz->PremiereLigneVisible() != l->TopRow())
        ListeTotauxHorz->AffecterPremiereLigneVisible(l->TopRow());
    if (ListeTotauxVert->PremiereColonneVisible() != l->LeftCol())
        ListeTotauxVert->AffecterPremiereColonneVisible(l->LeftCol());
    VertScrollBar->setValue(l->TopRow() - fcsp::LignesFixes + 1);
    HorzScrollBar->setValue(l->LeftCol());
    FSynchronisation = false;
}

void TFicheCoutStructurePRV::ListeTotauxHorzTopLeftChanged()
{
    // The flag is tested but not raised: moving the main list must still let
    // ListeCoutStructureTopLeftChanged run to align the bars.
    if (FSynchronisation)
        return;
    if (ListeCoutStructure->PremiereLigneVisible() != ListeTotauxHorz->PremiereLigneVisible())
        ListeCoutStructure->AffecterPremiereLigneVisible(ListeTotauxHorz->PremiereLigneVisible());
}

// Reverse of the conversion made for the bar: position 1 gives row 4, the first one below the
// header. Only the main list is moved here; the others follow through its own notification.
void TFicheCoutStructurePRV::VertScrollBarChange(int32_t position)
{
    if (!FSynchronisation)
        ListeCoutStructure->AffecterPremiereLigneVisible(fcsp::LignesFixes + position - 1);
}

void TFicheCoutStructurePRV::HorzScrollBarChange(int32_t position)
{
    // The position is used as the column number as it stands, the label column being column 0.
    if (!FSynchronisation)
        ListeCoutStructure->AffecterPremiereColonneVisible(position);
}

// Makes the selection of `vers` the same as that of `depuis`. It serves both directions between
// the main list and the right totals, so the flag is needed: selecting in `vers` could otherwise
// call this again the other way round and clear the selection being copied.
void TFicheCoutStructurePRV::SelectionnerLigneDans(TQxSkinListe* depuis, TQxSkinListe* vers)
{
    if (FSynchronisation)
        return;
    FSynchronisation = true;
    vers->ViderSelection();
    // Selected rows are numbered from 1, hence the inclusive bound; an empty selection simply
    // leaves `vers` cleared.
    for (int32_t i = 1; i <= depuis->NombreLignesSelectionnees(); ++i)
        vers->SelectionnerLigne(depuis->LigneSelectionnee(i));
    // Asks for a repaint of the list and its viewport, so the new selection shows in the cells.
    vers->Liste()->update();
    vers->Liste()->viewport()->update();
    FSynchronisation = false;
}

// Registers a factory under the class name; the window is built only when that function is called.
void InscrireFicheCoutStructurePRV()
{
    InscrireClasseAffichage("TFicheCoutStructurePRV", [] { return std::make_unique<TFicheCoutStructurePRV>(); });
}
