/*
 * Displays the forecast's services as a grid of subjects by classes, each cell split among its
 * services, and lets the user align services or assign their teachers. The level box decides the
 * classes, Rafraichir rebuilds the grid from them, and clicks change a selection that determines
 * what the buttons offer. That selection, the entered flag and the mode are shared outside the
 * form, so one display at a time owns them: Entrer takes them over and Sortir clears the selection
 * and the flag. The callbacks registered at the end give other code the same commands.
 */
#include "forecast/ui/FicAffPreparationAlignement.h"

#include "forecast/ui/FicAffectationProfesseur.h"
#include "forecast/ui/FicAlignement.h"

#include "forecast/preparation/WinAffPreparationAlignement.h"
#include "forecast/alignments/WinAlignementMatierePrevisionnel.h"
#include "forecast/alignments/WinAlignementPrevisionnel.h"
#include "forecast/alignments/WinRelationAlignementMatiere.h"
#include "forecast/services/WinServicePrevisionnel.h"
#include "forecast/structures/WinStructurePRV.h"
#include "forecast/ui/ControlesPrevision.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/ObjetsAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicSelec.h"
#include "model/records/Classes.h"
#include "model/records/Familles.h"
#include "model/records/Niveaux.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "repartition/ServicesRepartition.h"
#include "settings/GenresFamilles.h"

#include <QtCore/QPointer>
#include <QtGui/QActionGroup>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

bool FenetreAlignementEntree = false;
// With 1 the cells show durations and the main button aligns services; with 0 they show teacher
// names and the button assigns teachers. Entrer sets it from the display object.
uint8_t ModeAlignement = 1;

namespace fic_aff_preparation_alignement {

// A QPointer turns null when the form is destroyed, so the registered callbacks can test it before
// use.
QPointer<TFicheAlignementClasse> Instance;
// Kept in ascending order without duplicates: Inserer, Retirer and the binary searches of the
// drawing and the clicks give wrong answers otherwise.
std::vector<uint32_t> Selection;

constexpr int32_t IndexNom = 3;
constexpr int32_t LargeurMatiere = 150, LargeurClasse = 100;
constexpr double Tolerance = 1e-6;

uint32_t CalendrierDeClasse(uint32_t classe)
{
    XiPositionGuard garde(cadre::Handle(TableClasse));
    // Article reads the table's current record, so it is used only after Chercher has found the
    // class. An unknown class gives calendar 0.
    return cadre::Chercher(TableClasse, classe) ? cadre::Article<TClasse>(TableClasse)->Calendrier : 0;
}

bool Egales(double a, double b) { return std::abs(a - b) < Tolerance; }

bool MemesDurees(const TServicePrevisionnel& a, const TServicePrevisionnel& b)
{
    // The three kinds of duration are compared one by one, not by their sum: 1 h in whole class
    // plus 1 h split does not match 2 h in whole class.
    return Egales(a.DureeClasse, b.DureeClasse) && Egales(a.DureeDedoublee, b.DureeDedoublee) &&
           Egales(a.DureeReduite, b.DureeReduite);
}

void Inserer(std::vector<uint32_t>& liste, uint32_t valeur)
{
    // Inserting 5 into 3, 8 gives 3, 5, 8; inserting it again changes nothing. The list must
    // already be sorted.
    const auto it = std::lower_bound(liste.begin(), liste.end(), valeur);
    if (it == liste.end() || *it != valeur)
        liste.insert(it, valeur);
}

void Retirer(std::vector<uint32_t>& liste, uint32_t valeur)
{
    const auto it = std::lower_bound(liste.begin(), liste.end(), valeur);
    if (it != liste.end() && *it == valeur)
        liste.erase(it);
}

std::vector<uint32_t> ServicesDeLAlignement(uint32_t alignement)
{
    std::vector<uint32_t> services;
    // 0 stands for a service without an alignment. The empty result lets callers pass
    // AlignementDuServicePrevisionnel straight in without testing it.
    if (alignement == 0)
        return services;
    XiPositionGuard garde(cadre::Handle(TableServicePrevisionnel));
    PourChaqueServiceDeLAlignementPrevisionnel(alignement, [&] {
        // The comma expression adds the number and then returns false, the answer with which the
        // walks in this code go on to the next record.
        return services.push_back(NumeroServicePrevisionnelCourant()), false;
    });
    return services;
}

std::string Place(size_t ligne, size_t colonne, uint32_t index)
{
    // A place is written as "row,column,index", rows and columns counted from 0 and the service's
    // index in the cell from 1: "2,0,1" is the first service of the first class in the third row.
    // LirePlace reads the same form back.
    char texte[48];
    std::snprintf(texte, sizeof texte, "%zu,%zu,%u", ligne, colonne, index);
    return texte;
}

bool LirePlace(const std::string& texte, size_t& ligne, size_t& colonne, uint32_t& index)
{
    return std::sscanf(texte.c_str(), "%zu,%zu,%u", &ligne, &colonne, &index) == 3;
}

// The families of subjects in their order: the rank of a menu item is its place here, from 1.
std::vector<uint32_t> FamillesMatieres()
{
    std::vector<uint32_t> familles;
    ParcourirFamillesDeGenre(GenreFamille::Matiere, [&] { return familles.push_back(FamilleCourante()), false; });
    return familles;
}

std::string NomFamille(uint32_t famille)
{
    // The search comes before the name because NomFamilleCourante reads the family the table
    // stands on. An unknown family gives an empty text.
    if (!FamilleExiste(famille) || !cadre::Chercher(*TableDeGenreFamille(GenreFamille::Matiere), famille))
        return {};
    return NomFamilleCourante();
}

QColor CouleurLisibleSur(const QColor& fond)
{
    // The weights add up to 1000, so the brightness runs from 0 to 255000. Pure green reaches
    // 149685 and takes black text; pure red, at 76245, takes white.
    return fond.red() * 299 + fond.green() * 587 + fond.blue() * 114 > 128000 ? QColor(Qt::black) : QColor(Qt::white);
}

QRect RectangleEcran(const QWidget* controle)
{
    if (controle == nullptr)
        return {};
    return QRect(controle->mapToGlobal(QPoint(0, 0)), controle->size());
}

// The chosen classes made those of a level (0: every level) that have a name.
void ChoisirClassesDuNiveau(uint32_t niveau)
{
    TListeCardinaux& classes = ClassesAlignement();
    // The earlier choice is emptied first, so the result replaces it. The list holds positions in
    // the order of names, not record numbers; ClasseALaPositionAlignement turns them back into
    // classes when the titles are drawn.
    LibererListeCardinaux(classes);
    cadre::Parcourir(TableClasse, IndexNom, [&] {
        const TClasse* c = cadre::Article<TClasse>(TableClasse);
        const uint32_t numero = XiNumeroCourant(cadre::Handle(TableClasse));
        if (c != nullptr && !NomClasse(numero).empty() && (niveau == 0 || c->Niveau == niveau))
            AjouterDansListeTrieeSansDoublon(PositionParNomAlignement(TableClasse, numero), classes);
        return false;
    });
}

// Several class names ticked in the shared selection window.
bool ChoisirClassesDansLaSelection(std::vector<uint32_t>& positions, const QWidget* origine)
{
    // `classes` and `noms` grow together: the same index gives the record and the text of a line.
    // Classes without a name are left out of both.
    std::vector<uint32_t> classes;
    std::vector<QString> noms;
    cadre::Parcourir(TableClasse, IndexNom, [&] {
        const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
        const std::string nom = NomClasse(classe);
        if (!nom.empty()) {
            classes.push_back(classe);
            noms.push_back(QString::fromStdString(nom));
        }
        return false;
    });
    TFicheSelection& f = *FicheSelection();
    // The selection window is shared and may still be open for another question; that one is
    // cancelled before the window is set up anew.
    if (f.isVisible())
        f.Annuler();
    f.Preparer(0, 0, false, false, false);
    f.SetCaption(TexteTraduit("FicBesoinClasseSelectionner"));
    f.BoutonAnnuler->SetCaption(TexteTraduit("FicBesoinClasseFermer"));
    f.ListeSelection->SupprimerColonnes();
    f.ListeSelection->AjouterColonne(
        "1", 100, nullptr, nullptr,
        [noms](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            const int32_t i = ligne - l->FixedRows();
            if (QPainter* p = l->Canvas(); p != nullptr && i >= 0 && i < int32_t(noms.size()))
                DessinerTexteCellule(*p, rect, 3, 2, noms[size_t(i)], DT_LEFT | DT_SINGLELINE);
        },
        nullptr, "");
    f.ListeSelection->Liste()->SetVokOptions(AvecModification | AvecMultiSelec);
    if (f.Executer(RectangleEcran(origine), int32_t(noms.size()), {}, {}, false, true) != 1)
        return false;
    std::vector<uint32_t> choisies;
    for (int32_t i = 1; i <= f.ListeSelection->NombreLignesSelectionnees(); ++i) {
        const uint32_t ligne = f.ListeSelection->LigneSelectionnee(i);
        if (ligne >= 1 && ligne <= classes.size())
            choisies.push_back(PositionParNomAlignement(TableClasse, classes[ligne - 1]));
    }
    // Confirming with nothing ticked counts as giving up. `positions` is written further down, so
    // the caller's vector is unchanged whenever the answer is false.
    if (choisies.empty())
        return false;
    std::sort(choisies.begin(), choisies.end());
    positions = std::move(choisies);
    return true;
}

} // namespace fic_aff_preparation_alignement
namespace fapa = fic_aff_preparation_alignement;

// This hands out the live vector, not a copy. Code that changes it must keep it sorted and without
// duplicates.
std::vector<uint32_t>& SelectionServices() { return fapa::Selection; }

// ---- Shared rules -----------------------------------------------------------------------------------------

void PartieDeCellule(int32_t largeur, uint32_t nombre, uint32_t index, int32_t& gauche, int32_t& largeurPartie)
{
    if (nombre == 0) {
        gauche = 0;
        largeurPartie = largeur;
        return;
    }
    // The last part takes what the division leaves: 100 pixels for 3 services give 33, 33 and 34,
    // with no gap at the right edge of the cell.
    const int32_t part = largeur / int32_t(nombre);
    gauche = part * int32_t(index);
    largeurPartie = index + 1 == nombre ? largeur - gauche : part;
}

uint32_t IndexServiceClique(int32_t x, int32_t largeur, uint32_t nombre)
{
    if (nombre == 0)
        return 0;
    const int32_t part = largeur / int32_t(nombre);
    // A cell narrower than its number of services has parts of 0 pixels; answering 1 here avoids
    // the division by zero below.
    if (part <= 0 || x < 0)
        return 1;
    // The counterpart of PartieDeCellule, but counted from 1. In a cell 100 wide with 3 services,
    // x 99 gives 99 / 33 + 1 = 4, brought back to 3 since the last part is the wider one.
    return std::clamp<uint32_t>(uint32_t(x / part) + 1, 1, nombre);
}

bool ServicesAlignables(const std::vector<uint32_t>& services)
{
    if (services.size() < 2)
        return false;
    std::vector<TServicePrevisionnel> lus;
    for (uint32_t s : services) {
        if (!ServicePrevisionnelExiste(s))
            return false;
        lus.push_back(LireServicePrevisionnel(s));
    }
    // All pairs are compared, not just each service with the first: two durations can both lie
    // within the tolerance of a third without being within it of each other.
    for (size_t i = 0; i < lus.size(); ++i)
        for (size_t j = i + 1; j < lus.size(); ++j)
            if (!fapa::MemesDurees(lus[i], lus[j]))
                return false;
    return true;
}

bool ServicesDUnMemeAlignement(const std::vector<uint32_t>& services)
{
    if (services.size() < 2)
        return false;
    const uint32_t alignement = AlignementDuServicePrevisionnel(services.front());
    // Without this test, services that have no alignment would all match on 0 and pass for aligned
    // together.
    if (alignement == 0)
        return false;
    return std::all_of(services.begin() + 1, services.end(),
                       [&](uint32_t s) { return AlignementDuServicePrevisionnel(s) == alignement; });
}

uint32_t AlignementDesServices(const std::vector<uint32_t>& services)
{
    std::map<uint32_t, int32_t> comptes;
    // The first alignment met twice wins, in the order of the list: services in alignments 7, 9,
    // 9, 7 give 9 at the third one. If no alignment holds two of them the result is 0.
    for (uint32_t s : services)
        if (const uint32_t a = AlignementDuServicePrevisionnel(s); a != 0 && ++comptes[a] >= 2)
            return a;
    return 0;
}

uint32_t CouleurDesServices(const std::vector<uint32_t>& services)
{
    // The first service whose alignment still exists gives its colour; the others are not compared
    // with it.
    for (uint32_t s : services)
        if (const uint32_t a = AlignementDuServicePrevisionnel(s); a != 0 && AlignementPrevisionnelExiste(a))
            return LireAlignementPrevisionnel(a).Couleur;
    return CouleurAlignementAucune;
}

// ---- The display ------------------------------------------------------------------------------------------

TFicheAlignementClasse::TFicheAlignementClasse(QWidget* parent) : TFicheAffichagePrevision(parent)
{
    setObjectName(QStringLiteral("FicheAlignementClasse"));
    resize(900, 500);
    fapa::Instance = this;
    // Both captions of the main button are kept because the button switches between them, while
    // DisposerBoutons has to measure the two whichever is shown.
    FTexteDefaire = TraduireCle("FicAffPreparationAlignementDefaireAlignement");
    FTexteCreer = TraduireCle("FicAffPreparationAlignementCreerAlignement");
    // The class chooser is a replaceable function. ChoisirClassesAlignement accepts it being empty
    // and then changes no class.
    ChoisirClasses = [this](std::vector<uint32_t>& positions) {
        return fapa::ChoisirClassesDansLaSelection(positions, ComboNiveau);
    };

    CreerPanneau("PanelAlignementClasse", RetaillagePanneau::Avant);

    FTitre = PanneauTitre(FPanneau, "PanelTitreAlignementClasse");
    PanelChoixNiveau = PanneauSansBord(FTitre, "PanelChoixNiveau");
    LabelTitreAlignementClasse = new QLabel(TexteTraduit("FicAffPreparationAlignementChoixNiveau"), PanelChoixNiveau);
    LabelTitreAlignementClasse->setObjectName(QStringLiteral("LabelTitreAlignementClasse"));
    ComboNiveau = ControleNomme<TQxbsSkinComboBox>(PanelChoixNiveau, "ComboNiveau");
    connect(ComboNiveau, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Clearing and filling the box also emit currentIndexChanged. The flag raised by
        // RemplirComboNiveau keeps those from being taken for a user's choice and rebuilding the
        // grid midway.
        if (!FRemplissageCombo)
            ComboNiveauChange(i);
    });

    ListeAlignementClasse = ListePrevision(FPanneau, "ListeAlignementClasse",
                                           {.LignesFixes = 1, .HauteurLigne = 36, .Options = AvecModification,
                                            .Barres = TScrollStyle::ssBoth});
    // The list's own selection is refused because a cell can hold several services. OnMouseDown
    // finds the one under the pointer and keeps the choice in fapa::Selection.
    ListeAlignementClasse->SurRequeteSelection = [](QObject*, TListCoord) { return false; };
    ListeAlignementClasse->SurRequeteModification = [](QObject*, TListCoord c) {
        return c.X >= 1 && !ModeConsultation();
    };
    ListeAlignementClasse->OnMouseDown = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers modifs,
                                                int32_t x, int32_t y) {
        if (bouton == Qt::LeftButton)
            ListeAlignementClasseSurSelection(x, y, (modifs & Qt::ControlModifier) != 0);
    };
    ListeAlignementClasse->OnTopLeftChanged = [this](QObject*) {
        // Removing and adding columns can scroll the list. Those moves are ignored during a
        // rebuild, otherwise the column the user was looking at would be forgotten.
        if (!FReconstruction)
            FPremiereColonneVisible = ListeAlignementClasse->PremiereColonneVisible();
    };

    PanelBoutonSelection = PanneauSansBord(FPanneau, "PanelBoutonSelection");
    QWidget* b = PanelBoutonSelection;
    LabelAgirServices = new QLabel(TexteTraduit("FicAffPreparationAlignementLabelAgirServices"), b);
    LabelAgirNiveau = new QLabel(TexteTraduit("FicAffPreparationAlignementLabelAgirToutNiveau"), b);
    const auto bouton = [b](const char* nom, const char* cle, std::function<void()> clic) {
        auto* bt = new TQxbsSkinButton(b);
        bt->setObjectName(QString::fromLatin1(nom));
        if (cle != nullptr)
            bt->SetCaption(TexteTraduit(cle));
        bt->OnClick = [clic](QObject*) { clic(); };
        return bt;
    };
    // This button gets no key here: its caption depends on the mode and the selection, and
    // MettreAJourBoutonAligner sets it.
    BtnAligner = bouton("BtnAligner", nullptr, [this] { BtnAlignerClick(); });
    BtnAligner->SetCaption(QString::fromStdString(FTexteCreer));
    BtnSupprimerAlignement = bouton("BtnSupprimerAlignement", "FicAffPreparationAlignementSupprimer",
                                    [this] { BtnSupprimerAlignementClick(); });
    BtnEnleverProf = bouton("BtnEnleverProf", "FicAffPreparationAlignementEnleverProf", [this] { BtnEnleverProfClick(); });
    BtnEnleverProfNiveau = bouton("BtnEnleverProfNiveau", "FicAffPreparationAlignementEnleverProfNiveau",
                                  [this] { BtnEnleverProfNiveauClick(); });
    BtnCreerCours = bouton("BtnCreerCours", "FicAffPreparationAlignementCreerCours", [this] { BtnCreerCoursClick(); });
    // This has to follow the creation of all the buttons, since it ends with DisposerBoutons,
    // which places each of them.
    MettreAJourBoutonAligner();
    if (ModeConsultation())
        for (TQxbsSkinButton* bt : {BtnAligner, BtnSupprimerAlignement, BtnEnleverProf, BtnEnleverProfNiveau, BtnCreerCours})
            bt->setEnabled(false);
    FPanneau->hide();
}

TFicheAlignementClasse::~TFicheAlignementClasse()
{
    if (fapa::Instance == this) {
        // Sortir must run while Instance still points to this form: it returns at once for a form
        // that is not the owner, and the shared state would stay set.
        if (FenetreAlignementEntree)
            Sortir();
        fapa::Instance = nullptr;
    }
}

void TFicheAlignementClasse::Entrer()
{
    // The two displays share the grid: the one entered owns it.
    fapa::Instance = this;
    FenetreAlignementEntree = true;
    fapa::Selection.clear();
    FCasesChoisies.clear();
    FPremierService = 0;
    LibererLignesMatieres();
    LibererProfesseursDesServices();
    // The order matters from here: filling the box also settles the class list, the mode then
    // decides captions and visible buttons, and Rafraichir builds the grid from all of these.
    RemplirComboNiveau();
    const TAffichage* objet = ObjetAffichage();
    // Without a display object, or with an identifier other than "PROF", the grid opens in the
    // services mode.
    ModeAlignement = objet != nullptr && objet->Identifiant() == "PROF" ? 0 : 1;
    FTitre->SetCaption(QString::fromStdString(Titre()));
    BtnEnleverProf->setVisible(ModeAlignement == 0);
    BtnEnleverProfNiveau->setVisible(ModeAlignement == 0);
    MettreAJourBoutonAligner();
    DisposerBoutons();
    Rafraichir(true);
}

void TFicheAlignementClasse::Sortir()
{
    // The other display may have been entered first, when the user goes from one to the other.
    if (fapa::Instance != this)
        return;
    LibererLignesMatieres();
    LibererProfesseursDesServices();
    fapa::Selection.clear();
    FCasesChoisies.clear();
    FenetreAlignementEntree = false;
}

void TFicheAlignementClasse::Disposer()
{
    const int32_t largeur = FPanneau->width(), hauteur = FPanneau->height();
    FTitre->setGeometry(5, 10, std::max(0, largeur - 10), 25);
    LabelTitreAlignementClasse->adjustSize();
    const int32_t largeurCombo = 170;
    const int32_t largeurChoix = LabelTitreAlignementClasse->width() + 6 + largeurCombo + 4;
    PanelChoixNiveau->setGeometry(std::max(0, FTitre->width() - largeurChoix), 1, largeurChoix, 23);
    LabelTitreAlignementClasse->move(0, 4);
    ComboNiveau->setGeometry(LabelTitreAlignementClasse->width() + 6, 1, largeurCombo, 21);
    const int32_t hauteurBoutons = 64;
    const int32_t haut = 10 + 25 + 6;
    // The list is no wider than its columns, the scroll bar and 4 pixels, and no wider than the
    // panel, so few classes do not leave it stretched across the window.
    const int32_t largeurListe = std::max(0, std::min(largeur - 10, ListeAlignementClasse->LargeurNecessaire() +
                                                                        TQxSkinListe::LargeurAscenseur() + 4));
    // In a panel 500 high the list starts at 41 and is 385 high, ending at 426; the button panel
    // begins at 431.
    ListeAlignementClasse->setGeometry(5, haut, largeurListe, std::max(0, hauteur - haut - hauteurBoutons - 10));
    PanelBoutonSelection->setGeometry(5, hauteur - hauteurBoutons - 5, std::max(0, largeur - 10), hauteurBoutons);
    DisposerBoutons();
}

void TFicheAlignementClasse::DisposerBoutons()
{
    LabelAgirServices->adjustSize();
    LabelAgirNiveau->adjustSize();
    const QFontMetrics fm(BtnAligner->font());
    const auto largeurTexte = [&fm](const QString& t) { return fm.horizontalAdvance(t) + 20; };
    const int32_t gauche = 4 + std::max(LabelAgirServices->width(), LabelAgirNiveau->width()) + 4;
    // The widest of the four captions sets the width, so the button keeps its size when its
    // caption changes, and it stays aligned with the delete button under it.
    const int32_t largeurAligner =
        std::max({largeurTexte(QString::fromStdString(FTexteDefaire)), largeurTexte(QString::fromStdString(FTexteCreer)),
                  largeurTexte(TexteTraduit("FicAffPreparationAlignementAffecterProfesseur")),
                  largeurTexte(TexteTraduit("FicAffPreparationAlignementSupprimer"))});
    LabelAgirServices->move(4, 8);
    LabelAgirNiveau->move(4, 38);
    BtnAligner->setGeometry(gauche, 3, largeurAligner, 25);
    BtnSupprimerAlignement->setGeometry(gauche, 33, largeurAligner, 25);
    int32_t x = gauche + largeurAligner + 4;
    if (ModeAlignement == 0) {
        const int32_t largeurProf = std::max(largeurTexte(TexteTraduit("FicAffPreparationAlignementEnleverProf")),
                                             largeurTexte(TexteTraduit("FicAffPreparationAlignementEnleverProfNiveau")));
        BtnEnleverProf->setGeometry(x, 3, largeurProf, 25);
        BtnEnleverProfNiveau->setGeometry(x, 33, largeurProf, 25);
        x += largeurProf + 4;
    }
    // Outside the teacher mode `x` has not moved past the two teacher buttons, so this one closes
    // the gap they would leave.
    BtnCreerCours->setGeometry(x, 33, largeurTexte(TexteTraduit("FicAffPreparationAlignementCreerCours")), 25);
}

// ---- Levels -----------------------------------------------------------------------------------------------

void TFicheAlignementClasse::RemplirComboNiveau()
{
    // Levels come from two sources, the structures that have classes and the existing classes; the
    // set keeps each level once before they are ordered by rank.
    std::set<uint32_t> niveaux;
    if (cadre::Handle(TableStructurePRV) != nullptr)
        PourChaqueStructurePRV(0, [&] {
            const TStructurePRV* s = cadre::Article<TStructurePRV>(TableStructurePRV);
            if (s != nullptr && s->NombreClasses != 0 && s->Niveau != 0)
                niveaux.insert(uint32_t{s->Niveau});
            return false;
        });
    cadre::Parcourir(TableClasse, fapa::IndexNom, [&] {
        if (const TClasse* c = cadre::Article<TClasse>(TableClasse); c != nullptr && c->Niveau != 0)
            niveaux.insert(uint32_t{c->Niveau});
        return false;
    });
    std::vector<uint32_t> ordre(niveaux.begin(), niveaux.end());
    std::sort(ordre.begin(), ordre.end(), [](uint32_t a, uint32_t b) { return RangDuNiveau(a) < RangDuNiveau(b); });
    FRemplissageCombo = true;
    ComboNiveau->clear();
    ComboNiveau->addItem(TexteTraduit("FicAffPreparationAlignementTousLesNiveaux"), QVariant(0u));
    for (uint32_t n : ordre)
        ComboNiveau->addItem(QString::fromStdString(LibelleNiveau(n)), QVariant(n));
    // The places in the box carry meaning: 0 is all levels, the last is the manual choice, and
    // those between are single levels. The labels and the commands on a level test these indexes,
    // so an item added at either end would shift them.
    ComboNiveau->addItem(TexteTraduit("FicAffPreparationAlignementSelectionClasse"), QVariant(NiveauAlignementChoixManuel));
    const auto present = [&](uint32_t n) { return std::find(ordre.begin(), ordre.end(), n) != ordre.end(); };
    int32_t choisi = 0;
    // A level still listed is kept. Any other value but 0, such as level 4 when no class or
    // structure has it now, becomes the manual choice. From 0, the level of the preparation is
    // taken if it is listed; failing that, all levels stay chosen.
    if (NiveauAlignement != 0 && NiveauAlignement != NiveauAlignementChoixManuel && present(NiveauAlignement)) {
        choisi = ComboNiveau->findData(QVariant(NiveauAlignement));
    } else if (NiveauAlignement != 0) {
        NiveauAlignement = NiveauAlignementChoixManuel;
        choisi = ComboNiveau->count() - 1;
    } else if (NiveauPreparation != 0 && present(NiveauPreparation)) {
        NiveauAlignement = NiveauPreparation;
        choisi = ComboNiveau->findData(QVariant(NiveauAlignement));
    }
    ComboNiveau->setCurrentIndex(choisi);
    FRemplissageCombo = false;
    // In the manual choice the class list is left as it was, because no level can give it back.
    if (NiveauAlignement != NiveauAlignementChoixManuel) {
        fapa::ChoisirClassesDuNiveau(NiveauAlignement);
    }
    LabelAgirNiveau->setText(TexteTraduit(choisi > 0 && choisi < ComboNiveau->count() - 1
                                              ? "FicAffPreparationAlignementLabelAgirNiveau"
                                              : "FicAffPreparationAlignementLabelAgirToutNiveau"));
}

bool TFicheAlignementClasse::ChoisirClassesAlignement()
{
    std::vector<uint32_t> positions;
    // Giving up returns before the shared list is emptied, so the classes shown until then stay.
    if (!ChoisirClasses || !ChoisirClasses(positions) || positions.empty())
        return false;
    TListeCardinaux& classes = ClassesAlignement();
    LibererListeCardinaux(classes);
    for (uint32_t p : positions)
        AjouterDansListeTrieeSansDoublon(p, classes);
    return true;
}

void TFicheAlignementClasse::ComboNiveauChange(int32_t index)
{
    if (index < 0 || index >= ComboNiveau->count())
        return;
    const uint32_t niveau = ComboNiveau->itemData(index).toUInt();
    NiveauAlignement = niveau;
    if (niveau == NiveauAlignementChoixManuel) {
        // The answer is not needed: after a cancelled choice the earlier classes are still in the
        // list, and the grid is rebuilt from them.
        ChoisirClassesAlignement();
    } else {
        fapa::ChoisirClassesDuNiveau(niveau);
    }
    // The places kept are rows and columns of the grid about to be replaced, so they are dropped
    // with the services they gave.
    fapa::Selection.clear();
    FCasesChoisies.clear();
    FPremierService = 0;
    LabelAgirNiveau->setText(TexteTraduit(index > 0 && index < ComboNiveau->count() - 1
                                              ? "FicAffPreparationAlignementLabelAgirNiveau"
                                              : "FicAffPreparationAlignementLabelAgirToutNiveau"));
    DisposerBoutons();
    Rafraichir(true);
}

// ---- The grid ---------------------------------------------------------------------------------------------

uint32_t TFicheAlignementClasse::ServiceALaPlace(size_t ligne, size_t colonne, uint32_t index)
{
    const auto& lignes = LignesMatieres();
    if (ligne >= lignes.size() || colonne >= lignes[ligne].Cellules.size())
        return 0;
    const auto& cellule = lignes[ligne].Cellules[colonne];
    // `index` counts from 1. A place outside the grid or the cell gives 0, which Rafraichir takes
    // as a choice to forget.
    return index >= 1 && index <= cellule.size() ? cellule[index - 1] : 0;
}

void TFicheAlignementClasse::AjouterAvecAlignements(uint32_t service)
{
    fapa::Inserer(fapa::Selection, service);
    // An alignment is selected as a whole: choosing service 12 aligned with 30 adds 30 too, even
    // if the class of 30 has no column in the grid.
    for (uint32_t s : fapa::ServicesDeLAlignement(AlignementDuServicePrevisionnel(service)))
        fapa::Inserer(fapa::Selection, s);
}

void TFicheAlignementClasse::Rafraichir(bool reconstruire)
{
    if (reconstruire) {
        // The first class column shown survives the rebuild.
        const int32_t colonne = FPremiereColonneVisible;
        FReconstruction = true;
        ConstruireGrilleAlignement();
        ConstruireListeAlignementClasse();
        FReconstruction = false;
        // The column is written back because the rebuild may have altered it;
        // RevenirPremiereColonne then scrolls to it if it still exists.
        FPremiereColonneVisible = colonne;
        RevenirPremiereColonne();
    }
    BtnAligner->setEnabled(false);
    BtnEnleverProf->setEnabled(false);
    BtnCreerCours->setEnabled(!ModeConsultation() && NiveauAlignement != NiveauAlignementChoixManuel);
    // The selection is worked out again from the places kept, since a command may have removed
    // services or changed alignments. A place that holds no service any more is dropped from
    // FCasesChoisies.
    fapa::Selection.clear();
    std::vector<std::string> gardees;
    for (const std::string& place : FCasesChoisies) {
        size_t ligne = 0, colonne = 0;
        uint32_t index = 0;
        if (!fapa::LirePlace(place, ligne, colonne, index))
            continue;
        if (const uint32_t service = ServiceALaPlace(ligne, colonne, index); service != 0) {
            AjouterAvecAlignements(service);
            gardees.push_back(place);
        }
    }
    FCasesChoisies = std::move(gardees);
    if (FCasesChoisies.empty())
        FPremierService = 0;
    // This comes last among the button settings because the caption and state of the main button
    // follow from the selection just rebuilt.
    MettreAJourBoutonAligner();
    ListeAlignementClasse->Liste()->Invalidate();
}

void TFicheAlignementClasse::ConstruireListeAlignementClasse()
{
    // Painting is held back until the columns and the rows agree again, so that no half-built grid
    // shows.
    FPanneau->setUpdatesEnabled(false);
    fapa::Selection.clear();
    ListeAlignementClasse->ViderSelection();
    ListeAlignementClasse->SupprimerColonnes();
    ListeAlignementClasse->AjouterColonne(
        "1", fapa::LargeurMatiere,
        [this](TVokStringList*, int32_t, int32_t, QRect& rect, TListVokDrawState) { DessinerCoin(rect); }, nullptr,
        [](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            const int32_t i = ligne - l->FixedRows();
            const auto& lignes = LignesMatieres();
            if (p == nullptr || i < 0 || size_t(i) >= lignes.size())
                return;
            p->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(l)));
            p->setPen(QColor(Qt::black));
            EcrireTexteCellule(*p, rect, 3, 0, QString::fromStdString(LibelleMatiere(lignes[size_t(i)].Matiere)),
                               DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        },
        nullptr, TraduireCle("FicAffPreparationAlignementTriParFamille"));
    const TListeCardinaux& classes = ClassesAlignement();
    for (uint32_t i = 0; i < classes.Nombre; ++i) {
        const int32_t colonne = int32_t(i);
        ListeAlignementClasse->AjouterColonne(
            std::to_string(i + 2), fapa::LargeurClasse,
            [this, colonne](TVokStringList*, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                DessinerTitreClasse(colonne, rect);
            },
            nullptr,
            [this, colonne](TVokStringList*, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                DessinerCellule(colonne, ligne, rect);
            },
            [this](TVokStringList*, int32_t, int32_t, TypeToucheDeValidation&, bool& continuer) {
                // The cell is not typed into: the list is told not to go on, and the command on
                // the selected services runs in its place.
                continuer = false;
                ModifierCellule();
            },
            "");
    }
    ListeAlignementClasse->Liste()->SetFixedCols(classes.Nombre > 0 ? 1 : 0);
    ListeAlignementClasse->InitialiserLignes(int32_t(LignesMatieres().size()), 2, 0);
    FPanneau->setUpdatesEnabled(true);
    // The layout follows the columns because the width of the list is computed from them.
    Disposer();
}

void TFicheAlignementClasse::DessinerCoin(QRect& rect)
{
    QPainter* p = ListeAlignementClasse->Liste()->Canvas();
    if (p == nullptr)
        return;
    p->save();
    int32_t x = rect.left() + 2;
    const QImage image = ChargerImageRessource(TClasseGraphique::Bitmap, "+AjoutItem");
    // Without the picture `x` stays at the left edge and the text simply starts there.
    if (!image.isNull()) {
        p->drawImage(x, rect.top() + (rect.height() - image.height()) / 2, image);
        x += image.width() + 2;
    }
    // The corner shows the family the subjects are ordered by. With no family chosen, or one whose
    // name cannot be read, it falls back on the general title.
    const std::string famille = FamilleTriAlignement != 0 ? fapa::NomFamille(FamilleTriAlignement) : std::string();
    MettreEnGras(*p);
    p->setPen(QColor(Qt::black));
    EcrireTexteCellule(*p, QRect(x, rect.top(), rect.right() - x, rect.height()), 1, 0,
                       famille.empty() ? TexteTraduit("FicAffPreparationAlignementMatières")
                                       : QString::fromStdString(famille),
                       DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

void TFicheAlignementClasse::DessinerTitreClasse(int32_t colonne, QRect& rect)
{
    QPainter* p = ListeAlignementClasse->Liste()->Canvas();
    const TListeCardinaux& classes = ClassesAlignement();
    if (p == nullptr || colonne < 0 || uint32_t(colonne) >= classes.Nombre)
        return;
    p->save();
    MettreEnGras(*p);
    p->setPen(QColor(Qt::black));
    EcrireTexteCellule(*p, rect, 2, 0,
                       QString::fromStdString(NomClasse(ClasseALaPositionAlignement(classes.Elements[colonne]))),
                       DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    p->restore();
}

void TFicheAlignementClasse::DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect)
{
    TVokStringList* l = ListeAlignementClasse->Liste();
    QPainter* p = l->Canvas();
    const int32_t i = ligne - l->FixedRows();
    const auto& lignes = LignesMatieres();
    // Painting can ask for rows or columns outside the grid; these checks come before the cell is
    // read by index.
    if (p == nullptr || i < 0 || size_t(i) >= lignes.size() || colonne < 0 ||
        size_t(colonne) >= lignes[size_t(i)].Cellules.size())
        return;
    const auto& cellule = lignes[size_t(i)].Cellules[size_t(colonne)];
    const auto& couleurs = lignes[size_t(i)].Couleurs[size_t(colonne)];
    const QColor fondListe = QCouleur(TQxSkinListe::CouleurFondListe(l));
    p->save();
    p->fillRect(rect, fondListe);
    const uint32_t nombre = uint32_t(cellule.size());
    const int32_t taille = Tailles().EtapeLargeur >= 5 ? 8 : 7;
    for (uint32_t k = 0; k < nombre; ++k) {
        const uint32_t service = cellule[k];
        int32_t gauche = 0, largeur = 0;
        PartieDeCellule(rect.width(), nombre, k, gauche, largeur);
        QRect partie(rect.left() + gauche, rect.top(), largeur, rect.height());
        p->setPen(QColor(Qt::gray));
        p->setBrush(Qt::NoBrush);
        p->drawRect(partie.adjusted(0, 0, -1, -1));
        QFont f = p->font();
        f.setPointSize(taille);
        p->setFont(f);
        partie.adjust(1, 1, -1, -1);
        // The frame is drawn in a colour that stands out on the list's background, then the part
        // shrinks so that the service's own colour does not cover it.
        if (std::binary_search(fapa::Selection.begin(), fapa::Selection.end(), service)) {
            p->setPen(QPen(fapa::CouleurLisibleSur(fondListe), 2));
            p->drawRect(partie.adjusted(1, 1, -1, -1));
            partie.adjust(2, 2, -2, -2);
        }
        // A service without an entry in the colours is drawn like one without an alignment, on
        // white.
        const uint32_t couleur = k < couleurs.size() ? couleurs[k] : CouleurAlignementAucune;
        const QColor fond = couleur == CouleurAlignementAucune ? QColor(Qt::white) : QCouleur(TColor(couleur));
        p->fillRect(partie, fond);
        p->setPen(fapa::CouleurLisibleSur(fond));
        const TServicePrevisionnel s = LireServicePrevisionnel(service);
        QString texte;
        if (ModeAlignement == 1) {
            // The text adds up the three kinds: 1 h in whole class and 0.5 h split are shown as
            // 1.5 h. The corner marks below tell which kinds are in it.
            texte = QString::fromStdString(TOutilDuree::DureeEnHeuresEtCentiemesMinimise(
                TypeDuree{s.DureeClasse + s.DureeDedoublee + s.DureeReduite}));
        } else {
            f.setPointSize(taille - 1);
            p->setFont(f);
            const auto it = ProfesseursDesServices().find(service);
            std::string noms;
            // Teachers are stored as positions and turned back into records here; a position that
            // gives 0 is passed over. A service left without a name shows "-".
            if (it != ProfesseursDesServices().end())
                for (uint32_t position : it->second)
                    if (const uint32_t prof = ProfesseurALaPositionAlignement(position); prof != 0)
                        noms += (noms.empty() ? "" : ", ") + NomProfesseur(prof);
            texte = QString::fromStdString(noms.empty() ? std::string("-") : noms);
        }
        // Names that fit stay on one line, centred; longer ones wrap.
        const bool uneLigne = ModeAlignement == 1 || QFontMetrics(p->font()).horizontalAdvance(texte) <= partie.width() - 2;
        EcrireTexteCellule(*p, partie, 1, 0, texte,
                           uint16_t(DT_CENTER | DT_VCENTER | (uneLigne ? DT_SINGLELINE : DT_WORDBREAK)));
        // The full part is computed again because `partie` has shrunk, by more for a selected
        // service; the marks thus sit in the same corner whether it is selected or not.
        const QRect bord(rect.left() + gauche, rect.top(), largeur, rect.height());
        if (s.DureeDedoublee > 0) {
            // The triangle at the top right marks split hours, the square at the bottom right
            // reduced ones. Black means the service has that kind alone, grey that other hours go
            // with it: 1 h whole plus 1 h split gives a grey triangle.
            const bool mixte = s.DureeClasse > 0 || s.DureeReduite > 0;
            const QPoint triangle[] = {QPoint(bord.right() - 10, bord.top()), QPoint(bord.right(), bord.top()),
                                       QPoint(bord.right(), bord.top() + 9)};
            p->setPen(QColor(Qt::white));
            p->setBrush(mixte ? QColor(Qt::gray) : QColor(Qt::black));
            p->drawPolygon(triangle, 3);
        }
        if (s.DureeReduite > 0) {
            const bool mixte = s.DureeClasse > 0 || s.DureeDedoublee > 0;
            p->fillRect(QRect(bord.right() - 8, bord.bottom() - 8, 8, 8), mixte ? QColor(Qt::gray) : QColor(Qt::black));
        }
    }
    p->restore();
}

// ---- Selection --------------------------------------------------------------------------------------------

void TFicheAlignementClasse::ListeAlignementClasseSurSelection(int32_t x, int32_t y, bool ctrl)
{
    TVokStringList* l = ListeAlignementClasse->Liste();
    const TListCoord c = l->CelluleAuPoint(x, y);
    if (c.Y < l->FixedRows() && c.X == 0 && c.Y == 0) {
        // The corner cell opens the subject order menu.
        QMenu menu(this);
        ConstruireMenuTriMatieres(menu);
        const QRect r = l->RectangleCellule(0, 0);
        menu.exec(l->mapToGlobal(r.bottomLeft()));
        return;
    }
    if (c.Y < l->FixedRows() || c.X < 1)
        return;
    const std::string nom = l->NomColonneVisible(c.X + 1);
    if (nom.empty() || nom == "1")
        return;
    // The name identifies the class whatever the column's place on screen: a column named "5" is
    // class 3 of the row's cells. Name "1", the subjects, has been turned away above.
    const size_t colonne = size_t(std::stoi(nom) - 2);
    const size_t ligne = size_t(c.Y - l->FixedRows());
    const auto& lignes = LignesMatieres();
    if (ligne >= lignes.size() || colonne >= lignes[ligne].Cellules.size() || lignes[ligne].Cellules[colonne].empty())
        return;
    const QRect rect = l->RectangleCellule(c.X, c.Y);
    const uint32_t nombre = uint32_t(lignes[ligne].Cellules[colonne].size());
    // The rectangle comes from the list and is split as in DessinerCellule, so the index found is
    // that of the part drawn under the pointer.
    const uint32_t index = IndexServiceClique(x - rect.left(), rect.width(), nombre);
    const uint32_t service = ServiceALaPlace(ligne, colonne, index);
    const std::string place = fapa::Place(ligne, colonne, index);
    std::vector<uint32_t>& selection = fapa::Selection;
    // A plain click starts a new selection, and so does Ctrl when nothing is selected. The service
    // becomes the reference against which later ones are compared.
    if (!ctrl || selection.empty()) {
        selection.assign(1, service);
        FCasesChoisies.assign(1, place);
        FPremierService = service;
    } else if (std::binary_search(selection.begin(), selection.end(), service)) {
        fapa::Retirer(selection, service);
        // The rest of the alignment has to leave with the service; otherwise the loop at the end
        // would find one of its members still selected and bring the service back.
        for (uint32_t s : fapa::ServicesDeLAlignement(AlignementDuServicePrevisionnel(service)))
            fapa::Retirer(selection, s);
        FCasesChoisies.erase(std::remove(FCasesChoisies.begin(), FCasesChoisies.end(), place), FCasesChoisies.end());
        // The places of the services that left go with them.
        std::vector<std::string> gardees;
        for (const std::string& p : FCasesChoisies) {
            size_t li = 0, co = 0;
            uint32_t in = 0;
            if (fapa::LirePlace(p, li, co, in) &&
                std::binary_search(selection.begin(), selection.end(), ServiceALaPlace(li, co, in)))
                gardees.push_back(p);
        }
        FCasesChoisies = std::move(gardees);
        // If the reference service has left, the lowest service number remaining takes its place.
        if (!std::binary_search(selection.begin(), selection.end(), FPremierService))
            FPremierService = selection.empty() ? 0 : selection.front();
    } else {
        bool ajoute = true;
        // In the services mode a service joins when its three durations match those of the
        // reference and their classes have the same calendar; otherwise the click changes nothing.
        // In the teacher mode there is no such condition.
        if (ModeAlignement == 1) {
            const uint32_t premier = FPremierService != 0 ? FPremierService : selection.front();
            const TServicePrevisionnel a = LireServicePrevisionnel(premier), b = LireServicePrevisionnel(service);
            ajoute = fapa::MemesDurees(a, b) && fapa::CalendrierDeClasse(a.Classe) == fapa::CalendrierDeClasse(b.Classe);
        }
        if (ajoute) {
            fapa::Inserer(selection, service);
            FCasesChoisies.push_back(place);
        }
    }
    // The loop runs over a copy because AjouterAvecAlignements inserts into the selection, which
    // would invalidate the iterators.
    for (uint32_t s : std::vector<uint32_t>(selection))
        AjouterAvecAlignements(s);
    l->Invalidate();
    MettreAJourBoutonAligner();
}

void TFicheAlignementClasse::MettreAJourBoutonAligner()
{
    // The number says what BtnAlignerClick will do: 1 undoes the alignment, 2 aligns, 3 assigns
    // teachers, 0 does nothing and leaves the button disabled.
    FModeBoutonAligner = 0;
    BtnAligner->setEnabled(false);
    BtnEnleverProf->setEnabled(false);
    if (ModeAlignement == 1) {
        BtnAligner->SetCaption(QString::fromStdString(FTexteDefaire));
        // This test goes first because services already aligned together may have equal durations
        // as well, and would otherwise be offered an alignment they already have.
        if (ServicesDUnMemeAlignement(fapa::Selection)) {
            FModeBoutonAligner = 1;
        } else {
            BtnAligner->SetCaption(QString::fromStdString(FTexteCreer));
            if (ServicesAlignables(fapa::Selection))
                FModeBoutonAligner = 2;
        }
    } else {
        BtnAligner->SetCaption(TexteTraduit("FicAffPreparationAlignementAffecterProfesseur"));
        if (!fapa::Selection.empty()) {
            FModeBoutonAligner = 3;
            BtnEnleverProf->setEnabled(!ModeConsultation());
        }
    }
    // Read-only mode has the last word over what the selection allowed.
    if (ModeConsultation()) {
        FModeBoutonAligner = 0;
        BtnEnleverProf->setEnabled(false);
    }
    BtnAligner->setEnabled(FModeBoutonAligner != 0);
    // A caption change resizes the button: it is put back in its place.
    DisposerBoutons();
}

void TFicheAlignementClasse::RevenirPremiereColonne()
{
    const int32_t colonne = FPremiereColonneVisible;
    // After a change to fewer classes the column may no longer exist; the list is then left where
    // it is.
    if (colonne >= 1 && colonne < ListeAlignementClasse->ColCount())
        ListeAlignementClasse->AffecterPremiereColonneVisible(colonne);
    // Scrolling calls OnTopLeftChanged, which may record another column, so the wanted one is
    // written back.
    FPremiereColonneVisible = colonne;
}

// ---- Commands ---------------------------------------------------------------------------------------------

void TFicheAlignementClasse::BtnAlignerClick()
{
    if (ModeConsultation())
        return;
    // The column is kept aside because the command can open a window and trigger refreshes before
    // control returns here.
    const int32_t colonne = FPremiereColonneVisible;
    switch (FModeBoutonAligner) {
    case 1: DefaireAlignementSelection(); break;
    case 2: AlignerSelection(); break;
    case 3: AffecterProfesseursSelection(); break;
    default: return;
    }
    FPremiereColonneVisible = colonne;
    Rafraichir(true);
    RevenirPremiereColonne();
}

void TFicheAlignementClasse::ModifierCellule()
{
    if (ModeConsultation())
        return;
    const int32_t colonne = FPremiereColonneVisible;
    if (ModeAlignement == 0)
        AffecterProfesseursSelection();
    else if (ServicesDUnMemeAlignement(fapa::Selection))
        AlignerSelection();
    FPremiereColonneVisible = colonne;
    Rafraichir(true);
    RevenirPremiereColonne();
}

void TFicheAlignementClasse::DefaireAlignementSelection()
{
    if (fapa::Selection.empty() || ModeConsultation())
        return;
    // The alignment of the first selected service alone is dissolved. The button leads here when
    // the whole selection shares one; the base is marked as modified only if there was an
    // alignment to undo.
    if (const uint32_t a = AlignementDuServicePrevisionnel(fapa::Selection.front()); a != 0 && AlignementPrevisionnelExiste(a)) {
        DissoudreAlignementPrevisionnel(a);
        MarquerBaseModifiee();
    }
}

void TFicheAlignementClasse::AlignerSelection()
{
    if (fapa::Selection.empty() || ModeConsultation())
        return;
    // The call works on a copy, since Rafraichir empties and refills the shared selection and can
    // be reached through the registered callbacks.
    const std::vector<uint32_t> services = fapa::Selection;
    OuvrirAlignement(AlignementDesServices(services), services, CouleurDesServices(services));
}

void TFicheAlignementClasse::AffecterProfesseursSelection()
{
    if (fapa::Selection.empty() || ModeConsultation())
        return;
    if (OuvrirAffectationProfesseurs(fapa::Selection))
        MarquerBaseModifiee();
}

void TFicheAlignementClasse::ModifierServicesProfesseurs(bool niveau)
{
    if (ModeConsultation())
        return;
    if (niveau) {
        const int32_t i = ComboNiveau->currentIndex();
        // The places of the box tell a single level from "all levels" and from the manual choice;
        // both of those get the wording for all levels.
        const bool unNiveau = i > 0 && i < ComboNiveau->count() - 1;
        // Any answer but yes leaves before teachers are removed and before the base is marked. The
        // removal from selected services, in the other branch, asks nothing here.
        if (AfficherMessage(true,
                            TraduireCle(unNiveau ? "FicAffPreparationAlignementSuppressionProfesseurNiveau"
                                                 : "FicAffPreparationAlignementSuppressionProfesseurTousNiveaux"),
                            std::string(), true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
            return;
        EnleverProfesseursDuNiveau();
    } else {
        if (fapa::Selection.empty())
            return;
        // The services are copied into the list type the removal takes. It is freed by hand
        // afterwards, so a return added between the two would have to free it too.
        TListeCardinaux services{};
        for (uint32_t s : fapa::Selection)
            AjouterDansListeTrieeSansDoublon(s, services);
        EnleverProfesseursDesServices(services);
        LibererListeCardinaux(services);
    }
    MarquerBaseModifiee();
}

void TFicheAlignementClasse::BtnEnleverProfClick()
{
    ModifierServicesProfesseurs(false);
    Rafraichir(true);
}

void TFicheAlignementClasse::BtnEnleverProfNiveauClick()
{
    ModifierServicesProfesseurs(true);
    Rafraichir(true);
}

void TFicheAlignementClasse::BtnSupprimerAlignementClick()
{
    if (ModeConsultation())
        return;
    // The first argument is true for all levels, which is the first item of the box. The grid is
    // refreshed only when the deletion reports a change.
    if (SupprimerAlignements(ComboNiveau->currentIndex() == 0, true)) {
        MarquerBaseModifiee();
        Rafraichir(true);
    }
}

void TFicheAlignementClasse::BtnCreerCoursClick()
{
    if (ModeConsultation() || NiveauAlignement == NiveauAlignementChoixManuel)
        return;
    // The argument runs the other way from that of SupprimerAlignements: here true means a level
    // is chosen, false all levels. The manual choice was turned away above.
    if (CreerCoursDesAlignements(ComboNiveau->currentIndex() != 0)) {
        // The hook that shows the list of lessons may be empty, hence the test before the call.
        if (const auto& afficher = CrochetsDesServicesDesCours().AfficherListeCours; afficher)
            afficher();
    }
}

// ---- Subject order ----------------------------------------------------------------------------------------

void TFicheAlignementClasse::ConstruireMenuTriMatieres(QMenu& menu)
{
    // The group belongs to the menu and goes with it. Being exclusive, it keeps a single order
    // ticked.
    auto* groupe = new QActionGroup(&menu);
    groupe->setExclusive(true);
    const auto ajouter = [&](const QString& texte, int32_t rang, bool coche) {
        QAction* a = menu.addAction(texte);
        a->setCheckable(true);
        a->setChecked(coche);
        a->setData(rang);
        groupe->addAction(a);
        connect(a, &QAction::triggered, this, [this, rang] { ChoisirTriMatieres(rang); });
    };
    ajouter(TexteTraduit("FicAffPreparationAlignementAlphabétique"), 0, FamilleTriAlignement == 0);
    const std::vector<uint32_t> familles = fapa::FamillesMatieres();
    for (size_t i = 0; i < familles.size(); ++i)
        ajouter(QString::fromStdString(fapa::NomFamille(familles[i])), int32_t(i + 1),
                familles[i] == FamilleTriAlignement);
}

void TFicheAlignementClasse::ChoisirTriMatieres(int32_t rang)
{
    const std::vector<uint32_t> familles = fapa::FamillesMatieres();
    // The families are read again and the rank is checked against them: with families 11 and 4,
    // rank 2 gives 4. Rank 0, or one past the end, returns to the alphabetical order.
    FamilleTriAlignement = rang >= 1 && size_t(rang) <= familles.size() ? familles[size_t(rang - 1)] : 0;
    Rafraichir(true);
}

// ---- Registration -----------------------------------------------------------------------------------------

void InscrireFicAffPreparationAlignement(const TEditionAlignementsClasses& e)
{
    VOK_UNITE_INSCRITE();
    // The display is registered as a factory under its class name, so a form is made when one is
    // asked for, not at start-up.
    InscrireClasseAffichage("TFicheAlignementClasse", [] { return std::make_unique<TFicheAlignementClasse>(); });
    // `sur` wraps an action so that it runs on the form entered at the moment of the call. With no
    // form, or one not entered, the callback does nothing.
    const auto sur = [](auto action) {
        return [action] {
            if (TFicheAlignementClasse* f = fapa::Instance.data(); f != nullptr && FenetreAlignementEntree)
                action(*f);
        };
    };
    // Outside callers go through the same methods as the buttons, then rebuild the grid as a click
    // would.
    e.AlignerServices = sur([](TFicheAlignementClasse& f) {
        f.AlignerSelection();
        f.Rafraichir(true);
    });
    e.AffecterProfesseursServices = sur([](TFicheAlignementClasse& f) {
        f.AffecterProfesseursSelection();
        f.Rafraichir(true);
    });
    e.SupprimerAlignementsSelection = sur([](TFicheAlignementClasse& f) { f.DefaireAlignementSelection(); });
    e.ActualiserAlignements = sur([](TFicheAlignementClasse& f) { f.Rafraichir(true); });
    // This one needs no open grid: it works on the alignments themselves and answers true after a
    // deletion, false in read-only mode or when nothing was deleted. It does not refresh the
    // display.
    e.SupprimerAlignementsNiveau = [](bool tous) {
        if (ModeConsultation() || !SupprimerAlignements(tous, true))
            return false;
        MarquerBaseModifiee();
        return true;
    };
    e.EnleverProfesseursAlignement = [](bool niveau) {
        // `sur` passes no parameter on, so the two callbacks that take one for the form repeat its
        // test.
        if (TFicheAlignementClasse* f = fapa::Instance.data(); f != nullptr && FenetreAlignementEntree) {
            f->ModifierServicesProfesseurs(niveau);
            f->Rafraichir(true);
        }
    };
    e.CreerCoursAlignement = [](bool tousNiveaux) {
        if (ModeConsultation())
            return;
        // The caller's flag says "all levels" while the function expects "one level", hence the
        // negation.
        if (CreerCoursDesAlignements(!tousNiveaux))
            if (const auto& afficher = CrochetsDesServicesDesCours().AfficherListeCours; afficher)
                afficher();
    };
    // This asks for a living form as well as the flag, whereas AlignementClasseAffiche below
    // answers from the flag alone.
    e.AlignementOuvert = [] { return FenetreAlignementEntree && fapa::Instance != nullptr; };
    e.TrierAlignements = [](int32_t rang) {
        if (TFicheAlignementClasse* f = fapa::Instance.data(); f != nullptr && FenetreAlignementEntree)
            f->ChoisirTriMatieres(rang);
    };
    e.AlignementClasseAffiche = [] { return FenetreAlignementEntree; };
    // The same orders as the corner cell's menu.
    e.OrdresMatieresAlignement = [] {
        // The numbers paired with the texts are the ranks TrierAlignements expects: 0 for
        // alphabetical, then the families from 1 in the order ChoisirTriMatieres reads them.
        std::vector<std::pair<std::string, int32_t>> ordres{{TraduireCle("FicAffPreparationAlignementAlphabétique"), 0}};
        const std::vector<uint32_t> familles = fapa::FamillesMatieres();
        for (size_t i = 0; i < familles.size(); ++i)
            ordres.emplace_back(fapa::NomFamille(familles[i]), int32_t(i + 1));
        return ordres;
    };
    e.TestAlignement = [](const std::string& test) {
        // The tests read the shared selection and mode at the time of the call, so the answers
        // follow the latest click. A name not listed here gives false.
        const std::vector<uint32_t>& s = fapa::Selection;
        if (test == "Services")
            return ModeAlignement == 1;
        if (test == "ServicesAlignables")
            return ServicesAlignables(s);
        if (test == "ProfesseursSelectionnes")
            return !s.empty();
        if (test == "AlignementsSelectionnes")
            return ServicesDUnMemeAlignement(s);
        if (test == "AucunNiveau")
            return NiveauAlignement == 0;
        if (test == "ChoixManuel")
            return NiveauAlignement == NiveauAlignementChoixManuel;
        return false;
    };
}
