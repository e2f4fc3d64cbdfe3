/*
 * Edits what the selected teachers may substitute: their subjects, and for a single teacher the
 * places of the week offered, in two priorities. Actualiser reads the selection again and refills
 * the subjects and the occupation, held as two arrays, one per fortnight. A mouse stroke on the
 * grid saves that occupation, redraws a preview from the saved copy at each move, and is written
 * to the base on release. A written change ends in Actualiser, so the display comes back from
 * stored data. FFrequence says which fortnights a stroke touches, and CalculerSemaines must follow
 * its changes, since the writing uses the weeks it computes.
 */
#include "absences/ui/FicheRemplacement.h"

#include "absences/MatieresRemplacants.h"
#include "absences/WinRelationRemplacantMatiere.h"
#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/buttons/QxRadioButton.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/Curseurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoom.h"
#include "grid/QxGrille.h"
#include "lists/LignesSelection.h"
#include "lists/ui/FicSelec.h"
#include "model/records/Disponibilites.h"
#include "model/records/Domaines.h"
#include "model/records/Professeurs.h"
#include "model/records/VuesDisponibilites.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "placement/ui/FicStand.h"
#include "settings/DemiPension.h"
#include "settings/InfosBase.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <tuple>

namespace fiche_remplacement {
namespace {

QPointer<TFormAffichageVOK> Instance;

constexpr int32_t HauteurTitre = 23, LargeurMatieres = 259, Marge = 4;
// An occupation cell keeps a course in its low 24 bits, 0 for none, and these marks above them.
// They must agree with what fills the cells in RemplirOccupation.
constexpr uint32_t BitCouvre = 0x01000000, BitP2 = 0x02000000, BitP1 = 0x04000000, BitCouvreDispo = 0x08000000,
                   BitVoeu = 0x10000000, BitSouple = 0x20000000, BitDure = 0x40000000;
// Indexed by size minus one.
constexpr int32_t LargeursFenetre[7] = {345, 390, 600, 650, 750, 850, 1000};

bool Daltonien() { return ModeDaltonien() != 0; }

// At least 1, because a place is numbered as row plus this count times column: with 0, all days
// would fall on the same places.
uint32_t PlacesParJour() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1)); }

// The subject choice in the resident selection window: code and label of each candidate, several rows.
bool ChoisirDansLaSelection(const std::vector<uint32_t>& candidats, std::vector<uint32_t>& choisies)
{
    // Without the window the choice counts as cancelled.
    TFicheSelection* f = FicheSelection();
    if (f == nullptr)
        return false;
    // The window is shared, so a choice still open in it is cancelled before it is set up again.
    if (f->isVisible())
        f->Annuler();
    f->Contexte = {};
    f->Preparer(1, 0, false, false, false);
    f->SetCaption(TexteTraduit("WinAffRemplacementSelectionMatiereRemplacant"));
    f->BoutonAnnuler->SetCaption(TexteTraduit("WinAffRemplacementAnnuler"));
    // Only the candidates are offered.
    CreerTableLignesSelection();
    // Numbers the candidates in the order received, which the sort key then preserves.
    int32_t rang = 0;
    for (uint32_t m : candidats) {
        LigneSelection& l = NouvelleLigneSelection();
        l.Article = m;
        l.Tri1 = ++rang; // the subjects' name order
        l.SelectionnableInitial = 1;
        l.Selectionnable = 1;
        l.Affichee = 1;
        AjouterLigneSelection();
    }
    TQxSkinListe* liste = f->ListeSelection;
    liste->SupprimerColonnes();
    auto colonne = [liste](const char* nom, int32_t largeur, bool code) {
        liste->AjouterColonne(
            nom, largeur, nullptr, nullptr,
            [code](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                QPainter* canvas = l->Canvas();
                // The row drawn is reached by its 1-based number, title rows removed; a row that
                // cannot be reached stays blank.
                if (canvas == nullptr || !PositionnerSurLigneListe(ligne - l->FixedRows() + 1))
                    return;
                const uint32_t m = TableLignesSelection()->Article;
                canvas->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                 QString::fromStdString(code ? CodeMatiere(m) : LibelleMatiere(m)));
            },
            nullptr, "");
    };
    colonne("1", 68, true);
    colonne("2", 200, false);
    liste->Liste()->SetVokOptions(AvecMultiSelec | AvecModification);
    liste->Liste()->SetOptions(liste->Liste()->Options() | goHorzLine | goFixedHorzLine);
    PlacerAuProchainAffichage() = true;
    // Any result but 1 is a refusal and leaves choisies untouched.
    if (f->Executer(TFicheSelection::GeometrieEcran(), int32_t(candidats.size()), {}, {}, false, false) != 1)
        return false;
    // Selected lines are counted from 1. The table must be moved to each before its subject is
    // read.
    for (int32_t i = 1; i <= liste->NombreLignesSelectionnees(); ++i)
        if (PositionnerSurLigneListe(int32_t(liste->LigneSelectionnee(i))))
            choisies.push_back(TableLignesSelection()->Article);
    // Also true when nothing was selected, so the caller may receive an empty choice.
    return true;
}

// The caller owns the list returned and must free it with LibererListeCardinaux.
TListeCardinaux ListeDe(const std::vector<uint32_t>& v)
{
    TListeCardinaux l{};
    InitialiserListeCardinaux(l);
    for (uint32_t x : v)
        AjouterEnFinDeListe(x, l);
    return l;
}

// Searches the cursor numbers 1 to 28 by name, skipping those without one, and gives 0 when none
// matches.
int32_t NumeroCurseur(const char* nom)
{
    for (int32_t i = 1; i <= 28; ++i)
        if (const char* n = NomCurseur(i); n && std::string(n) == nom)
            return i;
    return 0;
}

} // namespace
} // namespace fiche_remplacement

namespace ffrp = fiche_remplacement;

// Builds the subjects on the left and the places on the right, with a message label for when the
// places cannot be shown. Positions set here are fixed; what depends on the size is left to
// Disposer.
TFicheRemplacement::TFicheRemplacement(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(ffrp::Instance);
    // A replaceable function: BtnChoisirMatieresClick goes through it, so another way of choosing
    // can be put in its place.
    ChoisirMatieres = ffrp::ChoisirDansLaSelection;
    FFicheCours = ImageRessource("FicheCours");
    FPanel = new QWidget(this);
    FPanel->setObjectName(QStringLiteral("PanelRemplacement"));
    FControleHeberge = FPanel;
    auto label = [](QWidget* parent, const char* nom, const QString& texte, bool gras) {
        auto* l = new QLabel(texte, parent);
        l->setObjectName(QString::fromLatin1(nom));
        QFont f = l->font();
        f.setBold(gras);
        l->setFont(f);
        return l;
    };
    FTitre = label(FPanel, "PanelTitreRemplacement", {}, true);
    FTitre->setAlignment(Qt::AlignCenter);

    FPanelMatieres = new QWidget(FPanel);
    FPanelMatieres->setObjectName(QStringLiteral("PanelMatieres"));
    label(FPanelMatieres, "LabelTitreMatieres", QStringLiteral("  ") + TexteTraduit("FicAffRemplacementTitreMatieres"), true)
        ->setGeometry(0, 0, ffrp::LargeurMatieres, 20);
    // Takes the click handler as a pointer to member, so the three buttons differ by name,
    // caption, height on the panel and handler alone.
    auto bouton = [this](const char* nom, const char* cle, int32_t y, void (TFicheRemplacement::*clic)()) {
        auto* b = new TQxbsSkinButton(FPanelMatieres);
        b->setObjectName(QString::fromLatin1(nom));
        b->SetCaption(TexteTraduit(cle));
        b->setGeometry(ffrp::Marge, y, ffrp::LargeurMatieres - 2 * ffrp::Marge, 26);
        b->OnClick = [this, clic](QObject*) { (this->*clic)(); };
        return b;
    };
    FBtnToutes = bouton("BtnToutesLesMatieres", "FicAffRemplacementToutesLesMatieres", 24,
                        &TFicheRemplacement::BtnToutesLesMatieresClick);
    FBtnEnseignees = bouton("BtnMatieresEnseignees", "FicAffRemplacementMatieresEnseignees", 56,
                            &TFicheRemplacement::BtnMatieresEnseigneesClick);
    FBtnChoisir = bouton("BtnChoisirMatieres", "FicAffRemplacementChoisirMatieres", 88,
                         &TFicheRemplacement::BtnChoisirMatieresClick);
    FListeMatieres = new TQxSkinListe(FPanelMatieres);
    FListeMatieres->setObjectName(QStringLiteral("ListeMatieres"));
    FListeMatieres->SupprimerColonnes();
    FListeMatieres->AjouterColonne(
        "1", 30, nullptr, nullptr,
        [this](TVokStringList* l, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            // Turns the grid row into an index of FMatieres. The bounds are tested because the
            // title row and rows past the end have no subject.
            const int32_t i = ligne - l->FixedRows();
            if (QPainter* p = l->Canvas(); p && i >= 0 && size_t(i) < FMatieres.size())
                p->fillRect(r.adjusted(4, 3, -4, -3), QCouleur(TColor(CouleurDeMatiere(FMatieres[size_t(i)]))));
        },
        nullptr, "");
    FListeMatieres->AjouterColonne(
        "2", ffrp::LargeurMatieres - 50,
        [](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
            if (QPainter* p = l->Canvas()) {
                QFont f = p->font();
                f.setBold(true);
                p->setFont(f);
                p->drawText(r.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, TexteTraduit("FicAffRemplacementLibelle"));
            }
        },
        nullptr,
        [this](TVokStringList* l, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            const int32_t i = ligne - l->FixedRows();
            QPainter* p = l->Canvas();
            if (!p || i < 0 || size_t(i) >= FMatieres.size())
                return;
            const uint32_t m = FMatieres[size_t(i)];
            // Black when all the selected teachers have the subject, grey when just some do.
            p->setPen(MatiereCommune(m) ? Qt::black : Qt::gray);
            p->drawText(r.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(LibelleMatiere(m)));
        },
        nullptr, "");
    FListeMatieres->Liste()->SetFixedCols(0);
    FListeMatieres->Liste()->SetFixedRows(1);
    FListeMatieres->Liste()->SetVokOptions(AvecMultiSelec | AvecSuppression);
    // Deletion is refused in consultation mode.
    FListeMatieres->SurRequeteSuppression = [](QObject*, TListCoord) { return !::ModeConsultation(); };
    FListeMatieres->SurSuppression = [this](QObject*) {
        std::vector<uint32_t> matieres;
        for (int32_t i = 1; i <= FListeMatieres->NombreLignesSelectionnees(); ++i) {
            const uint32_t ligne = FListeMatieres->LigneSelectionnee(i);
            if (ligne >= 1 && ligne <= FMatieres.size())
                matieres.push_back(FMatieres[ligne - 1]);
        }
        FListeMatieres->ViderSelection();
        SupprimerMatieresSelectionnees(matieres);
    };
    FListeMatieres->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t ligne) {
        const int32_t i = ligne - FListeMatieres->Liste()->FixedRows();
        return i >= 0 && size_t(i) < FMatieres.size() ? LibelleMatiere(FMatieres[size_t(i)]) : std::string();
    };

    FPanelPlages = new QWidget(FPanel);
    FPanelPlages->setObjectName(QStringLiteral("PanelPlages"));
    label(FPanelPlages, "LabelTitrePlages", QStringLiteral("  ") + TexteTraduit("FicAffRemplacementTitrePlages"), true)
        ->setGeometry(0, 0, 400, 20);
    FPanelChoix = new QWidget(FPanelPlages);
    FPanelChoix->setObjectName(QStringLiteral("PanelChoixPriorite"));
    auto* choix = label(FPanelChoix, "LabelChoixPriorite", TexteTraduit("FicAffRemplacementSaisiePlage"), true);
    choix->setWordWrap(true);
    choix->setGeometry(0, 2, 400, 18);
    auto radio = [](QWidget* parent, const char* nom, const char* cle, int32_t groupe, int32_t x, int32_t y) {
        auto* r = new TQxRadioButton(parent);
        r->setObjectName(QString::fromLatin1(nom));
        // Buttons with the same group index exclude one another; the frequencies use group 2, the
        // priority brushes group 1.
        r->SetGroupeIndex(groupe);
        r->SetCaption(TexteTraduit(cle));
        r->setGeometry(x, y, 130, 18);
        return r;
    };
    // Each priority is a brush of its colour followed by its label; the label chooses it too.
    const auto pinceau = [this, label](const char* nom, const char* image, const char* nomLabel, const char* cle,
                                       int32_t x, int32_t priorite) {
        auto* b = new TQxFlatBoutonImage(FPanelChoix);
        b->setObjectName(QString::fromLatin1(nom));
        TQxFlatBoutonImage::ChargerImageSeule(*b, image, 17);
        b->SetGroupIndex(1);
        b->move(x, 24);
        b->OnClick = [this, priorite](QObject*) { ChoisirPriorite(priorite); };
        QLabel* l = label(FPanelChoix, nomLabel, TexteTraduit(cle), false);
        l->setCursor(Qt::PointingHandCursor);
        l->setGeometry(x + 21, 24, 110, 17);
        // A plain label has no click of its own, so its mouse release is caught in eventFilter.
        l->installEventFilter(this);
        return std::pair{b, l};
    };
    std::tie(FBtnPriorite1, FLabelPriorite1) =
        pinceau("BtnPriorite1", "PinceauMagenta", "LabelPriorite1", "FicAffRemplacementPriorite1", 4, 1);
    std::tie(FBtnPriorite2, FLabelPriorite2) =
        pinceau("BtnPriorite2", "PinceauViolet", "LabelPriorite2", "FicAffRemplacementPriorite2", 140, 2);
    FPanelQuinzaine = new QWidget(FPanelChoix);
    FPanelQuinzaine->setObjectName(QStringLiteral("PanelChoixQuinzaine"));
    FPanelQuinzaine->setGeometry(0, 48, 600, 22);
    FHebdomadaire = radio(FPanelQuinzaine, "RBhebdomadaire", "FicAffRemplacementHebdomadaire", 2, 4, 2);
    FQuinzaine1 = radio(FPanelQuinzaine, "RBQuinzaine1", "FicAffRemplacementQuinzaine1", 2, 140, 2);
    FQuinzaine2 = radio(FPanelQuinzaine, "RbQuinzaine2", "FicAffRemplacementQuinzaine2", 2, 276, 2);
    // The tags 6, 2 and 3 are decoded by ChoisirFrequence through their divisors.
    FHebdomadaire->OnClick = [this](QObject*) { ChoisirFrequence(6); };
    FQuinzaine1->OnClick = [this](QObject*) { ChoisirFrequence(2); };
    FQuinzaine2->OnClick = [this](QObject*) { ChoisirFrequence(3); };

    FGrille = new TQxCustomGrille(FPanelPlages);
    FGrille->setObjectName(QStringLiteral("GrilleRemplacement"));
    ConfigurerGrilleSemaine(*FGrille);
    FGrille->OnDrawCell = [this](QObject*, QPainter& p, int32_t colonne, int32_t ligne, const QRect& rect) {
        DessinerCellule(p, colonne, ligne, rect);
    };
    FGrille->SurRequeteSeparateurGrille = [this](QObject*, TDirectionStyle, TCoordonneeGrille cellule) {
        return StyleLigneGrilleHoraire(*FGrille, cellule);
    };
    FGrille->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton bouton, TShiftState etat, int32_t, int32_t,
                                         TCoordonneeGrille c) {
        SourisEnfoncee(bouton, etat.Touches, c.Colonne, c.Ligne);
    };
    FGrille->SurGrilleMouseMove = [this](QObject*, TShiftState, int32_t, int32_t, TCoordonneeGrille c) {
        // Moves count just during a stroke, that is between an accepted press and the release.
        if (FSaisie)
            SourisDeplacee(c.Colonne, c.Ligne);
    };
    FGrille->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton, TShiftState, int32_t, int32_t, TCoordonneeGrille) {
        SourisRelachee();
    };

    FMessage = label(FPanel, "PanelMessage", TexteTraduit("FicAffRemplacementSelectionnerProf"), false);
    FMessage->setAlignment(Qt::AlignCenter);
    FMessage->setWordWrap(true);
    const bool consultation = ::ModeConsultation();
    // Set here and again in Entrer, as the mode may differ by the time the display is entered.
    for (TQxbsSkinButton* b : {FBtnToutes, FBtnEnseignees, FBtnChoisir})
        b->setEnabled(!consultation);
    FPanel->installEventFilter(this);
}

TFicheRemplacement::~TFicheRemplacement()
{
    // Another form may have taken the place since; its registration must survive this destruction.
    if (ffrp::Instance == this)
        ffrp::Instance = nullptr;
}

void TFicheRemplacement::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    // Limits the width by size, for example 390 at size 2, and leaves the height as received.
    largeur = std::min(largeur, ffrp::LargeursFenetre[std::clamp<int32_t>(tailles.EtapeLargeur, 1, 7) - 1]);
}

// Returns a copy, so a change to the shared selection during an update does not disturb the
// caller's loop.
std::vector<uint32_t> TFicheRemplacement::Selection() const
{
    const TListeCardinaux& l = InfosGenre(GenreAffichage::Professeurs).Selection;
    return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
}

// True when all the selected teachers have the subject. The binary search needs sorted lists,
// which Actualiser ensures. No teacher gives false, where the loop alone would have answered true.
bool TFicheRemplacement::MatiereCommune(uint32_t matiere) const
{
    if (FMatieresParProfesseur.empty())
        return false;
    for (const auto& m : FMatieresParProfesseur)
        if (!std::binary_search(m.begin(), m.end(), matiere))
            return false;
    return true;
}

void TFicheRemplacement::Entrer()
{
    // Resets the brush on entry, so a priority chosen earlier is not kept.
    ChoisirPriorite(1);
    // Both fortnight bits, in step with the weekly button checked on the next line.
    FFrequence = 3;
    FHebdomadaire->SetChecked(true);
    const bool consultation = ::ModeConsultation();
    FPanelChoix->setEnabled(!consultation);
    for (TQxbsSkinButton* b : {FBtnToutes, FBtnEnseignees, FBtnChoisir})
        b->setEnabled(!consultation);
    // ChoisirPriorite leaves the cursor alone in consultation mode, so the forbidden one has to be
    // set here.
    FGrille->SetGrilleCursor(ffrp::NumeroCurseur(consultation ? "CurseurSensInterdit" : "CurseurPinceauMagenta"));
    Actualiser(0);
}

// Drops a stroke in progress without writing it; the next entry fills the occupation again.
void TFicheRemplacement::Sortir() { FSaisie = false; }

// The selection decides what shows: no teacher, the message alone; one, the subjects and the
// places; several, the subjects and a message in place of the grid.
void TFicheRemplacement::Actualiser(int32_t)
{
    const std::vector<uint32_t> profs = Selection();
    const std::string nom = profs.size() == 1 ? NomCompletProfesseur(profs[0], 7) : std::string();
    FTitre->setText(QString::fromStdString(TitreAffichage(nom, int32_t(profs.size()), TraduireCle("WinConstProfesseursMin"))));
    FPanelMatieres->setVisible(!profs.empty());
    FPanelPlages->setVisible(profs.size() == 1);
    FMessage->setVisible(profs.size() != 1);
    FMatieres.clear();
    FMatieresParProfesseur.clear();
    if (!profs.empty()) {
        std::vector<uint32_t> toutes;
        for (uint32_t p : profs) {
            std::vector<uint32_t> m;
            // A teacher who is not a potential substitute counts with an empty list, so no subject
            // is then common to all.
            if (RemplacantPotentielProfesseur(p))
                ParcourirMatieresDuRemplacant(p, [&] {
                    m.push_back(RelationRemplacantMatiereCourante()->NumeroMatiere);
                    return false;
                });
            // Sorted for the binary searches of MatiereCommune.
            std::sort(m.begin(), m.end());
            toutes.insert(toutes.end(), m.begin(), m.end());
            FMatieresParProfesseur.push_back(std::move(m));
        }
        std::sort(toutes.begin(), toutes.end());
        // Walks the subjects in their display order and keeps those at least one teacher has, so
        // duplicates in toutes do no harm. Teachers with {3, 7} and {7, 9} give 3, 7 and 9 in that
        // order, and 7 alone is drawn black.
        for (uint32_t m : MatieresDansLOrdre())
            if (std::binary_search(toutes.begin(), toutes.end(), m))
                FMatieres.push_back(m);
        FListeMatieres->InitialiserLignes(int32_t(FMatieres.size()), 0, 0);
        FListeMatieres->Liste()->Invalidate();
    }
    if (profs.size() == 1) {
        FProfesseur = profs[0];
        FRemplacantPotentiel = RemplacantPotentielProfesseur(FProfesseur);
        const TypeDomaineHebdomadaire& courantes = SemainesCourantes();
        // True when the current weeks include weeks of both fortnights. Otherwise the choice
        // between them has no meaning: it is hidden and put back to weekly, so that a hidden
        // setting cannot limit a stroke.
        const bool deux = !(courantes & InfosBase().SemainesQ1).EstVide() && !(courantes & InfosBase().SemainesQ2).EstVide();
        if (!deux) {
            FFrequence = 3;
            FHebdomadaire->SetChecked(true);
        }
        FPanelQuinzaine->setVisible(deux);
        // Must follow the possible reset of FFrequence above, and the current weeks may have
        // changed as well.
        CalculerSemaines();
        RemplirOccupation();
        // Set up again at each update, so that the grid follows the present settings of the week.
        ConfigurerGrilleSemaine(*FGrille);
        // Row titles centred for one place an hour with sequences, else drawn as bars over their places.
        const TypeInfosBase& infos = InfosBase();
        FGrille->SetVertCadreAdjust(infos.NombrePlacesParHeure == 1 && infos.AvecSequences ? TCadreAdjust::caCenter
                                                                                           : TCadreAdjust::caBarre);
        FGrille->RafraichirGrille();
    } else
        FProfesseur = 0;
    FMessage->setText(TexteTraduit(profs.empty() ? "FicAffRemplacementSelectionnerProf"
                                                 : "FicAffRemplacementMessage1"));
    Disposer();
}

// The subjects take 259 pixels on the left when shown, and the message and the places share what
// remains. The floors on the sizes keep a small window from giving negative or useless ones.
void TFicheRemplacement::Disposer()
{
    const int32_t l = FPanel->width(), h = FPanel->height();
    FTitre->setGeometry(0, 0, l, ffrp::HauteurTitre);
    const int32_t y = ffrp::HauteurTitre;
    int32_t x = 0;
    if (!FPanelMatieres->isHidden()) {
        FPanelMatieres->setGeometry(0, y, ffrp::LargeurMatieres, std::max(h - y, 0));
        // Starts under the three buttons, at 120, and leaves 4 pixels at the bottom, hence 124.
        FListeMatieres->setGeometry(ffrp::Marge, 120, ffrp::LargeurMatieres - 2 * ffrp::Marge, std::max(h - y - 124, 40));
        x = ffrp::LargeurMatieres;
    }
    FMessage->setGeometry(x + ffrp::Marge, y, std::max(l - x - 2 * ffrp::Marge, 0), std::max(h - y, 0));
    FPanelPlages->setGeometry(x, y, std::max(l - x, 0), std::max(h - y, 0));
    FPanelChoix->setGeometry(ffrp::Marge, 22, std::max(l - x - 2 * ffrp::Marge, 0), 76);
    FGrille->setGeometry(ffrp::Marge, 100, std::max(l - x - 2 * ffrp::Marge, 60), std::max(h - y - 104, 60));
}

bool TFicheRemplacement::eventFilter(QObject* objet, QEvent* e)
{
    // A left click on a label chooses its priority just as its brush does. Returning true ends the
    // event there.
    if ((objet == FLabelPriorite1 || objet == FLabelPriorite2) && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        ChoisirPriorite(objet == FLabelPriorite1 ? 1 : 2);
        return true;
    }
    // The flag keeps the layout from being started again by a resize it causes.
    if (objet == FPanel && e->type() == QEvent::Resize && !FDisposition) {
        FDisposition = true;
        Disposer();
        FDisposition = false;
    }
    return TFormAffichageVOK::eventFilter(objet, e);
}

// Bit 1 of FFrequence selects the first fortnight and bit 2 the second, both cut down to the
// current weeks. The result can be empty, when the chosen fortnight has no current week, and
// AppliquerSaisie tests for it.
void TFicheRemplacement::CalculerSemaines()
{
    const TypeDomaineHebdomadaire& courantes = SemainesCourantes();
    FSemainesQ1 = (FFrequence & 1) ? courantes & InfosBase().SemainesQ1 : TypeDomaineHebdomadaire::Vide();
    FSemainesQ2 = (FFrequence & 2) ? courantes & InfosBase().SemainesQ2 : TypeDomaineHebdomadaire::Vide();
    FSemainesSaisie = FSemainesQ1 | FSemainesQ2;
}

void TFicheRemplacement::RemplirOccupation()
{
    const TypeDomaineHebdomadaire& courantes = SemainesCourantes();
    // The courses come first; the availabilities are then marked onto the arrays this call has
    // filled.
    RemplirCoursOccupationAB(GenreRessource::Professeur, FProfesseur, courantes, false, FOccupation, 0, nullptr);
    const TypeDomaineHebdomadaire a = courantes & InfosBase().SemainesQ1, b = courantes & InfosBase().SemainesQ2;
    // Goes through the teacher's availabilities over the current weeks and marks them in both
    // fortnights, with a and b as the weeks to compare with.
    ParcourirToutesDisponibilitesArticleObjet(GA_Professeur, FProfesseur, courantes, false, nullptr, [&](void*) {
        MarquerDisponibiliteDansOccupation(TLignesAB{FOccupation[0], FOccupation[1]}, a, b);
        return 0;
    });
}

// Any value but 2 means priority 1. The two brushes are kept in step here, because a click on a
// label does not press them.
void TFicheRemplacement::ChoisirPriorite(int32_t priorite)
{
    FPriorite = priorite == 2 ? 2 : 1;
    FBtnPriorite1->AffecterEnfonce(FPriorite == 1);
    FBtnPriorite2->AffecterEnfonce(FPriorite == 2);
    if (!::ModeConsultation())
        FGrille->SetGrilleCursor(ffrp::NumeroCurseur(FPriorite == 1 ? "CurseurPinceauMagenta" : "CurseurPinceauViolet"));
}

void TFicheRemplacement::ChoisirFrequence(int32_t tag)
{
    // A tag divisible by 2 sets the first fortnight and one divisible by 3 the second: 6 gives 3
    // (weekly), 2 gives 1 and 3 gives 2.
    FFrequence = uint8_t((tag % 2 == 0 ? 1 : 0) | (tag % 3 == 0 ? 2 : 0));
    CalculerSemaines();
}

void TFicheRemplacement::ApresChangementMatieres(bool change)
{
    // The other displays are told just when something changed, while this one is refreshed in both
    // cases.
    if (change)
        ActualiserAffichages(true, false, false, 0);
    Actualiser(0);
}

void TFicheRemplacement::BtnToutesLesMatieresClick()
{
    // Tested here as well as through the disabled button, because the method can be called
    // directly.
    if (::ModeConsultation())
        return;
    TListeCardinaux l = ffrp::ListeDe(Selection());
    bool change = false;
    AffecterToutesLesMatieresAuxRemplacants(l, change);
    LibererListeCardinaux(l);
    MarquerBaseModifiee();
    ApresChangementMatieres(change);
}

void TFicheRemplacement::BtnMatieresEnseigneesClick()
{
    if (::ModeConsultation())
        return;
    TListeCardinaux l = ffrp::ListeDe(Selection());
    bool change = false;
    // Same course as for all the subjects, but each teacher receives the subjects he teaches.
    AffecterMatieresEnseigneesAuxRemplacants(l, change);
    LibererListeCardinaux(l);
    MarquerBaseModifiee();
    ApresChangementMatieres(change);
}

void TFicheRemplacement::BtnChoisirMatieresClick()
{
    if (::ModeConsultation() || !ChoisirMatieres)
        return;
    std::vector<uint32_t> candidats;
    // Leaves out the subjects all the teachers already have. One that just some have is still
    // offered, so it can be given to the others.
    for (uint32_t m : MatieresDansLOrdre())
        if (!MatiereCommune(m))
            candidats.push_back(m);
    std::vector<uint32_t> choisies;
    // A cancelled choice changes nothing and does not mark the base as modified.
    if (!ChoisirMatieres(candidats, choisies))
        return;
    TListeCardinaux l = ffrp::ListeDe(Selection());
    bool change = false;
    AffecterMatieresAuxRemplacants(l, choisies, change);
    LibererListeCardinaux(l);
    MarquerBaseModifiee();
    ApresChangementMatieres(change);
}

void TFicheRemplacement::SupprimerMatieresSelectionnees(const std::vector<uint32_t>& matieres)
{
    if (::ModeConsultation() || matieres.empty())
        return;
    TListeCardinaux profs = ffrp::ListeDe(Selection());
    TListeCardinaux retirees{};
    InitialiserListeCardinaux(retirees);
    // The subjects are handed over sorted and without duplicates, whatever the order of the
    // selected lines.
    for (uint32_t m : matieres)
        AjouterDansListeTrieeSansDoublon(m, retirees);
    RetirerMatieresDesRemplacants(profs, retirees);
    LibererListeCardinaux(retirees);
    LibererListeCardinaux(profs);
    MarquerBaseModifiee();
    Actualiser(0);
}

// ---- The places grid ------------------------------------------------------------------------------------

void TFicheRemplacement::DessinerCellule(QPainter& p, int32_t colonne, int32_t ligne, const QRect& rect)
{
    // Places are numbered day after day: with 10 places a day, column 2 and row 3 give place 23.
    const uint32_t place = uint32_t(ligne) + ffrp::PlacesParJour() * uint32_t(colonne);
    // The arrays are empty until a teacher has been loaded, and the grid may ask for cells before
    // that.
    if (FOccupation[0].size() <= place || FOccupation[1].size() <= place)
        return;
    const TypeDomaineHebdomadaire& courantes = SemainesCourantes();
    const bool a = !(courantes & InfosBase().SemainesQ1).EstVide(), b = !(courantes & InfosBase().SemainesQ2).EstVide();
    // The left half shows the first fortnight and the right half the second. When the current
    // weeks belong to one fortnight alone, both halves read its array, so the cell looks whole.
    const uint32_t cellules[2] = {FOccupation[a ? 0 : 1][place], FOccupation[b ? 1 : 0][place]};
    // The bounds of the midday break, over whatever the cell shows.
    struct TraitsMiJournee {
        QPainter& P;
        const QRect& R;
        uint32_t Ligne;
        // Runs when the function returns, including through the closed half-day below, so the
        // lines are drawn last. The object must therefore be declared before that return.
        ~TraitsMiJournee()
        {
            const TypeMiJournee& mi = InfosBase().MiJournee;
            P.setPen(QPen(QCouleur(TColor(CouleurTraitMiJournee())), 1));
            // A line at the top of the break's first row, and another at the bottom of the row
            // just before the afternoon.
            if (Ligne == mi.DebutMiJournee)
                P.drawLine(R.left(), R.top() + 1, R.right(), R.top() + 1);
            if (Ligne + 1 == mi.DebutApresMidi)
                P.drawLine(R.left(), R.bottom() - 2, R.right(), R.bottom() - 2);
        }
    } traits{p, rect, uint32_t(ligne)};
    if (PlaceDansDemiJourneeFermee(place))
        return;
    const bool dalt = ffrp::Daltonien();
    const TColor p1 = CouleurPrioriteUn(), p2 = CouleurPrioriteDeux();
    // Stored marks stay hidden for a teacher who is not a potential substitute, but a stroke in
    // progress must show its preview.
    const bool prioritesVisibles = FSaisie || FRemplacantPotentiel;
    for (int32_t moitie = 0; moitie < 2; ++moitie) {
        // The right half takes the odd pixel: a width of 41 is cut into 20 and 21.
        const QRect r = moitie == 0 ? QRect(rect.left(), rect.top(), rect.width() / 2, rect.height())
                                    : QRect(rect.left() + rect.width() / 2, rect.top(), rect.width() - rect.width() / 2, rect.height());
        const uint32_t c = cellules[moitie];
        const bool cours = (c & 0x00FFFFFF) != 0;
        const bool coursFrequence = cours && (FFrequence & (moitie == 0 ? 1 : 2));
        TColor fond = TColor(0);
        bool plein = false;
        // A priority covering all the weeks hides the availability under it. During a stroke, a
        // half holding a course in a painted fortnight is left out of this fill, because
        // AppliquerSaisie will not keep the mark there.
        if ((c & (ffrp::BitP1 | ffrp::BitP2)) && (c & ffrp::BitCouvre) && prioritesVisibles && !(FSaisie && coursFrequence)) {
            fond = (c & ffrp::BitP1) ? p1 : p2;
            plein = true;
        } else if (c & ffrp::BitCouvreDispo) {
            // One colour per half: the first mark found wins, in the order Dure, Souple, Voeu.
            if (c & ffrp::BitDure)
                fond = TColor(dalt ? 0x000099 : 0x2E31A7), plein = true;
            else if (c & ffrp::BitSouple)
                fond = TColor(dalt ? 0x00CCFF : 0x00A6DD), plein = true;
            else if (c & ffrp::BitVoeu)
                fond = TColor(dalt ? 0x00CC00 : 0x305A2E), plein = true;
        }
        if (plein)
            p.fillRect(r, QCouleur(fond));
        else if ((c & (ffrp::BitP1 | ffrp::BitP2)) && prioritesVisibles) {
            // Marks on only some of the weeks: stripes of their colour.
            p.save();
            p.setClipRect(r);
            p.setPen(QPen(QCouleur((c & ffrp::BitP1) ? p1 : p2), 3));
            // The lines rise by the height of the cell, so the first starts that far to the left
            // to cover the corner too; the clip cuts what sticks out.
            for (int32_t x = r.left() - r.height(); x < r.right(); x += 10)
                p.drawLine(x, r.bottom(), x + r.height(), r.top());
            p.restore();
        }
    }
    const bool coursA = (cellules[0] & 0x00FFFFFF) != 0, coursB = (cellules[1] & 0x00FFFFFF) != 0;
    if (coursA || coursB) {
        p.save();
        p.setPen(QPen(Qt::black, 2));
        // The course sheet picture, centred, made smaller where the room lacks.
        auto dessiner = [&](const QRect& r) {
            if (FFicheCours.isNull() || r.width() < 4 || r.height() < 4)
                return;
            // Shrunk to fit with its proportions kept, but never enlarged beyond its own size.
            const QSize taille = FFicheCours.size().scaled(r.size() - QSize(2, 2), Qt::KeepAspectRatio).boundedTo(FFicheCours.size());
            QRect cible(QPoint(0, 0), taille);
            cible.moveCenter(r.center());
            p.drawImage(cible, FFicheCours);
        };
        // The same course in both fortnights gets one picture over the whole cell; different
        // courses, or a single one, are drawn in their halves.
        if (coursA && coursB && (cellules[0] & 0x00FFFFFF) == (cellules[1] & 0x00FFFFFF))
            dessiner(rect);
        else {
            if (coursA)
                dessiner(QRect(rect.left(), rect.top(), rect.width() / 2, rect.height()));
            if (coursB)
                dessiner(QRect(rect.left() + rect.width() / 2, rect.top(), rect.width() - rect.width() / 2, rect.height()));
        }
        p.restore();
    }
}

void TFicheRemplacement::SourisEnfoncee(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, int32_t colonne,
                                        int32_t ligne)
{
    // A stroke needs a plain left click, the right to modify and a single teacher: FProfesseur is
    // 0 for any other selection.
    if (::ModeConsultation() || bouton != Qt::LeftButton ||
        (touches & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) || FProfesseur == 0)
        return;
    const uint32_t place = uint32_t(ligne) + ffrp::PlacesParJour() * uint32_t(colonne);
    // A negative column or row would have wrapped into a huge unsigned place; it is rejected here
    // before place is used as an index.
    if (colonne < 0 || ligne < 0 || place >= FOccupation[0].size())
        return;
    FSaisie = true;
    FDebutColonne = FColonne = colonne;
    FDebutLigne = FLigne = ligne;
    // The preview starts again from this copy at each move, and AppliquerSaisie finds the
    // teacher's courses in it.
    FSauvegarde = FOccupation;
    const uint32_t bit = FPriorite == 1 ? ffrp::BitP1 : ffrp::BitP2;
    // The first cell decides between painting and erasing. It erases when the chosen priority is
    // present in all the fortnights painted: in weekly mode, a place marked in the first fortnight
    // alone is painted, not erased.
    bool partout = true;
    for (int32_t m = 0; m < 2; ++m)
        if ((FFrequence & (1 << m)) && !(FOccupation[size_t(m)][place] & bit))
            partout = false;
    // For a teacher who is not a potential substitute the stored marks are not displayed, so the
    // stroke always paints.
    FEffacement = partout && FRemplacantPotentiel;
    // Shows the first cell at once, so that a click without a move works as a stroke of one place.
    Previsualiser();
}

void TFicheRemplacement::SourisDeplacee(int32_t colonne, int32_t ligne)
{
    // Outside the cells the rectangle keeps its last extent.
    if (!FSaisie || colonne < 0 || ligne < 0)
        return;
    FColonne = colonne;
    FLigne = ligne;
    Previsualiser();
}

void TFicheRemplacement::Previsualiser()
{
    // Starting from the saved state lets cells recover their marks when the rectangle shrinks.
    FOccupation = FSauvegarde;
    const uint32_t bit = FPriorite == 1 ? ffrp::BitP1 : ffrp::BitP2;
    const uint32_t autre = FPriorite == 1 ? ffrp::BitP2 : ffrp::BitP1;
    const uint32_t parJour = ffrp::PlacesParJour();
    // The minimum and maximum allow a stroke in any direction from its first cell.
    for (int32_t c = std::min(FDebutColonne, FColonne); c <= std::max(FDebutColonne, FColonne); ++c)
        for (int32_t l = std::min(FDebutLigne, FLigne); l <= std::max(FDebutLigne, FLigne); ++l) {
            const uint32_t place = uint32_t(l) + parJour * uint32_t(c);
            for (int32_t m = 0; m < 2; ++m) {
                if (!(FFrequence & (1 << m)) || place >= FOccupation[size_t(m)].size())
                    continue;
                uint32_t& cellule = FOccupation[size_t(m)][place];
                // Painting replaces the other priority and sets the covering bit, for a full
                // colour: 0x02000005 painted with priority 1 becomes 0x05000005, course 5 intact.
                // Erasing removes the chosen priority's bit alone.
                cellule = FEffacement ? cellule & ~bit : ((cellule & ~autre) | bit | ffrp::BitCouvre);
            }
        }
    FGrille->RafraichirGrille();
}

void TFicheRemplacement::SourisRelachee()
{
    if (!FSaisie)
        return;
    // Cleared before the writing, whose final refresh must draw the stored state and not a
    // preview.
    FSaisie = false;
    AppliquerSaisie();
}

// Writes the rectangle to the base, then reloads. Should the chosen fortnight have no current
// week, no place is written and the reload simply removes the preview.
void TFicheRemplacement::AppliquerSaisie()
{
    const uint8_t genre = FPriorite == 1 ? GD_RemplacementPriorite1 : GD_RemplacementPriorite2;
    const uint32_t parJour = ffrp::PlacesParJour();
    const uint32_t premiere = uint32_t(std::min(FDebutLigne, FLigne)), derniere = uint32_t(std::max(FDebutLigne, FLigne));
    bool gardee = false;
    if (!FSemainesSaisie.EstVide())
        for (int32_t c = std::min(FDebutColonne, FColonne); c <= std::max(FDebutColonne, FColonne); ++c) {
            // A rectangle is not one run of places, so it is written day by day: with 10 places a
            // day, rows 2 to 4 over columns 1 and 2 give 12 to 14, then 22 to 24.
            const uint32_t debut = premiere + parJour * uint32_t(c), fin = derniere + parJour * uint32_t(c);
            if (FEffacement) {
                // The end of the range is passed before its start, here and in the calls below.
                RetirerDisponibilite(GA_Professeur, FProfesseur, genre, FSemainesSaisie, fin, debut);
                continue;
            }
            AffecterDisponibilite(GA_Professeur, FProfesseur, genre, FSemainesSaisie, fin, debut);
            // Never over a closed half-day, nor over his own courses in the fortnight that holds them.
            for (uint32_t p = debut; p <= fin; ++p) {
                if (PlaceDansDemiJourneeFermee(p)) {
                    RetirerDisponibilite(GA_Professeur, FProfesseur, genre, FSemainesSaisie, p, p);
                    continue;
                }
                // Tells whether the place keeps a mark in at least one painted fortnight. In
                // weekly mode, a course in the first fortnight alone removes that fortnight's
                // weeks and leaves libre true thanks to the second. With the first fortnight
                // painted alone, or courses in both, it ends false.
                bool libre = true;
                for (int32_t m = 0; m < 2; ++m) {
                    const TypeDomaineHebdomadaire& w = m == 0 ? FSemainesQ1 : FSemainesQ2;
                    if (w.EstVide() || p >= FSauvegarde[size_t(m)].size() || (FSauvegarde[size_t(m)][p] & 0x00FFFFFF) == 0)
                        continue;
                    RetirerDisponibilite(GA_Professeur, FProfesseur, genre, w, p, p);
                    libre = libre && !(m == 0 ? FSemainesQ2 : FSemainesQ1).EstVide() &&
                            (FSauvegarde[size_t(1 - m)][p] & 0x00FFFFFF) == 0;
                }
                gardee = gardee || libre;
            }
        }
    // Offering a first usable place makes the teacher a potential substitute, without which his
    // marks would stay hidden. A stroke that kept nothing, over closed or busy places, does not.
    if (gardee && !FRemplacantPotentiel)
        MarquerRemplacantPotentiel(FProfesseur);
    MarquerBaseModifiee();
    // The other displays are updated first, then this one reads its occupation back from the base.
    ActualiserAffichages(true, false, false, 0);
    Actualiser(0);
}

// Both priority colours have a variant for the colour-blind mode, read at each call, so a change
// of mode shows at the next drawing.
TColor CouleurPrioriteUn() { return TColor(ffrp::Daltonien() ? 0xFF99FF : 0xFF00FF); }

TColor CouleurPrioriteDeux() { return TColor(ffrp::Daltonien() ? 0xFF3399 : 0x990099); }

void InscrireFicheRemplacement()
{
    // Registers the class under this name, with a function that makes a new form on request.
    InscrireClasseAffichage("TFicheRemplacement", [] { return std::make_unique<TFicheRemplacement>(); });
}
