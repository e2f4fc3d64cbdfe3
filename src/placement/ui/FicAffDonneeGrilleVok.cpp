#include "placement/ui/FicAffDonneeGrilleVok.h"
#include "placement/solver/ContextePlacement.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/QxGrille.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Disponibilites.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsSalles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/VuesDisponibilites.h"
#include "placement/ui/FicJoursGarantis.h"
#include "placement/model/ReglesPinceaux.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/ui/FicStand.h"
#include "placement/ui/PanelContraintesGrille.h"
#include "settings/DemiPension.h"
#include "settings/InfosBase.h"
#include "controls/base/ImagesApplication.h"
#include "controls/lists/WinAffichage.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace fic_aff_donnee_grille {

QPointer<TFormAffichageVOK> Instance;

constexpr uint8_t GenreProfesseurs = 2, GenreClasses = 3, GenreGroupes = 5, GenreSalles = 6, GenreCours = 7;
constexpr int32_t HauteurTitre = 24, HauteurDispos = 40, Marge = 5;
// Brush 0 wish, 1 optional, 2 unavailability: its state bit in the cells, its picture and label.
constexpr uint32_t EtatDuPinceau[3] = {CaseAnnuelle::Genre0, CaseAnnuelle::Genre1, CaseAnnuelle::Genre2};
// Its bit in the cells of a course's mask.
constexpr uint32_t EtatCoursDuPinceau[3] = {CaseMasqueCours::Voeu, CaseMasqueCours::Optionnelle,
                                            CaseMasqueCours::Indisponible};
constexpr const char* ImageDuPinceau[3] = {"PinceauVert", "PinceauOrange", "PinceauRouge"};
constexpr const char* CleDuPinceau[3] = {"FicAffDonneeGrilleVokVoeux", "FicgrvokIndisponibilitesOptionnelles",
                                        "FicAffDonneeGrilleVokIndisponibilites"};
constexpr int32_t CurseurDuPinceau[3] = {23, 21, 22};

// Without alternation (weeks A or weeks B are the whole year) the period is always every week.
bool SansAlternance()
{
    const TypeInfosBase& infos = InfosBase();
    const TypeDomaineHebdomadaire annee = infos.SemainesAnnee;
    return (infos.SemainesQ1 & annee) == annee || (infos.SemainesQ2 & annee) == annee;
}

// The courses a stroke is written for, as the availability routines take them.
struct ListeCours {
    TListeCardinaux Liste{};
    explicit ListeCours(const std::vector<uint32_t>& cours)
    {
        InitialiserListeCardinaux(Liste);
        for (uint32_t c : cours)
            AjouterDansListeTrieeSansDoublon(c, Liste);
    }
    ~ListeCours() { LibererListeCardinaux(Liste); }
    ListeCours(const ListeCours&) = delete;
    ListeCours& operator=(const ListeCours&) = delete;
};

// Rows of 11 pixels at least on a screen narrower than 800 pixels, else 15.
int32_t HauteurMinimaleLigne()
{
    const auto& largeur = CrochetsDeFenetreGrilleZoom().LargeurEcran;
    return largeur && largeur() < 800 ? 11 : 15;
}

uint8_t GenreArticle(uint8_t genre)
{
    return genre == GenreRessource::Professeur ? GA_Professeur : genre == GenreRessource::Classe ? GA_Classe : GA_Salle;
}

} // namespace fic_aff_donnee_grille
namespace fdg = fic_aff_donnee_grille;

TFormAffGrilleVok* FormAffGrilleVok() { return qobject_cast<TFormAffGrilleVok*>(fdg::Instance.data()); }

uint8_t TFormAffGrilleVok::Pinceau() const { return ContextePlacement().Pinceau.Etat; }
uint8_t TFormAffGrilleVok::Periode() const { return ContextePlacement().PeriodeDisponibilites; }

TFormAffGrilleVok::TFormAffGrilleVok(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fdg::Instance);
    FPanel = new TQxSkinPanel(this);
    FPanel->SetBevelInner(TBevelCut::bvNone);
    FPanel->SetBevelOuter(TBevelCut::bvNone);
    FControleHeberge = FPanel;
    FTitre = new TQxSkinPanelTitre(FPanel);

    FPanelDispos = new TQxSkinPanel(FPanel);
    FPanelDispos->setObjectName(QStringLiteral("PanelDisposEtPeriode"));
    FPanelDispos->SetBevelInner(TBevelCut::bvNone);
    FPanelDispos->SetBevelOuter(TBevelCut::bvNone);
    // Unavailability, optional unavailability, wish, left to right.
    int32_t x = fdg::Marge;
    for (uint8_t p : {uint8_t(2), uint8_t(1), uint8_t(0)}) {
        auto* b = new TQxFlatBoutonImage(FPanelDispos);
        TQxFlatBoutonImage::ChargerImageBouton(*b, fdg::ImageDuPinceau[p]);
        b->SetGroupIndex(1);
        b->setGeometry(x, 6, 28, 28);
        b->OnClick = [this, p](QObject*) { ChoisirPinceau(p); };
        auto* l = new QLabel(TexteTraduit(fdg::CleDuPinceau[p]), FPanelDispos);
        l->setGeometry(x + 32, 6, 120, 28);
        l->setWordWrap(true);
        l->setCursor(Qt::PointingHandCursor);
        l->setProperty("pinceau", int(p));
        l->installEventFilter(this);
        FBoutons[p] = b;
        x += 150;
    }
    FPanelPeriode = new TQxSkinPanel(FPanelDispos);
    FPanelPeriode->setObjectName(QStringLiteral("PanelPeriode"));
    FPanelPeriode->SetBevelInner(TBevelCut::bvNone);
    FPanelPeriode->SetBevelOuter(TBevelCut::bvNone);
    const char* periodes[3] = {"FicAffDonneeGrilleVokQuinzaine1", "FicAffDonneeGrilleVokQuinzaine2",
                               "FicAffDonneeGrilleVokHebdomadaire"};
    for (uint8_t p = 0; p < 3; ++p) {
        auto* rb = new TQxSkinRadioButton(FPanelPeriode);
        rb->SetCaption(TexteTraduit(periodes[p]));
        rb->setGeometry(4 + 132 * p, 11, 128, 18);
        rb->OnClick = [this, p, rb](QObject*) {
            if (rb->Checked())
                ChoisirPeriode(p);
        };
        FRadios[p] = rb;
    }
    FPanelPeriode->setGeometry(x, 0, 3 * 132 + 8, fdg::HauteurDispos);
    if (fdg::SansAlternance()) {
        FPanelPeriode->hide();
        ContextePlacement().PeriodeDisponibilites = 2;
    }
    FRadios[Periode()]->SetChecked(true);

    FGrille = new TQxCustomGrille(FPanel);
    FGrille->setObjectName(QStringLiteral("GrilleVokRessource"));
    ConfigurerGrilleSemaine(*FGrille);
    FGrille->SetMinRowHeight(fdg::HauteurMinimaleLigne());
    FGrille->OnDrawCell = [this](QObject*, QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect) {
        DessinerCellule(peintre, colonne, ligne, rect);
    };
    FGrille->SurRequeteSeparateurGrille = [this](QObject*, TDirectionStyle, TCoordonneeGrille cellule) {
        return StyleLigneGrilleHoraire(*FGrille, cellule);
    };

    FPanelMessage = new TQxSkinPanel(FPanel);
    FPanelMessage->setObjectName(QStringLiteral("PanelMessageGrilleVok"));
    FMessage = new QLabel(FPanelMessage);
    FMessage->setAlignment(Qt::AlignCenter);
    FMessage->setWordWrap(true);
    FContraintes = new TPanelContraintesGrille(FPanel);
    Disposer();
}

TFormAffGrilleVok::~TFormAffGrilleVok()
{
    if (fdg::Instance == this)
        fdg::Instance = nullptr;
}

int32_t TFormAffGrilleVok::PlacesParJour() const { return std::max(InfosBase().NombrePlacesParJour, 1); }

TypeDomaineHebdomadaire TFormAffGrilleVok::SemainesDeLaPeriode() const
{
    const TypeInfosBase& infos = InfosBase();
    switch (Periode()) {
    case 0: return infos.SemainesAnnee & infos.SemainesQ1;
    case 1: return infos.SemainesAnnee & infos.SemainesQ2;
    default: return infos.SemainesAnnee;
    }
}

void TFormAffGrilleVok::Entrer()
{
    if (const uint8_t genre = GenreCourant(); genre != 0)
        FGenre = genre;
    const char* messages[] = {"FicAffDonneeGrilleVokMessaSelecProf",   "FicAffDonneeGrilleVokMessaSelecClasse", "",
                              "FicAffDonneeGrilleVokMessaSelecGroupe", "FicAffDonneeGrilleVokMessaSelecSalle",
                              "FicAffDonneeGrilleVokMessaSelecCours"};
    if (FGenre >= fdg::GenreProfesseurs && FGenre <= fdg::GenreCours && FGenre != 4)
        FMessage->setText(TexteTraduit(messages[FGenre - fdg::GenreProfesseurs]));
    AllouerOccupationAB(FPaire);
    ChoisirPinceau(Pinceau() > 2 ? 2 : Pinceau());
    Actualiser(0);
}

void TFormAffGrilleVok::Sortir()
{
    FPaire = {};
    FSauvegarde = {};
    FGlisse = false;
    FRessources.clear();
    FCours.clear();
}

bool TFormAffGrilleVok::OngletCours() const { return FGenre == fdg::GenreCours; }

// The width the grid asks by width step of the working area: the rest, on the left, is the list's, which would
// get nothing if the grid took all that is offered.
void TFormAffGrilleVok::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    static constexpr int32_t Largeurs[] = {0, 345, 465, 585, 655, 750, 845, 940};
    const int32_t voulue = Largeurs[std::clamp<int32_t>(tailles.EtapeLargeur, 0, 7)];
    if (voulue > 0)
        largeur = std::min(largeur, voulue);
}

void TFormAffGrilleVok::ChoisirPinceau(uint8_t pinceau)
{
    ContextePlacement().Pinceau.Etat = std::min<uint8_t>(pinceau, 2);
    for (uint8_t p = 0; p < 3; ++p)
        FBoutons[p]->AffecterEnfonce(p == Pinceau());
    FGrille->SetGrilleCursor(FEdition ? fdg::CurseurDuPinceau[Pinceau()] : 0);
}

void TFormAffGrilleVok::ChoisirPeriode(uint8_t periode)
{
    ContextePlacement().PeriodeDisponibilites = fdg::SansAlternance() ? 2 : std::min<uint8_t>(periode, 2);
    if (!FRadios[Periode()]->Checked())
        FRadios[Periode()]->SetChecked(true);
}

bool TFormAffGrilleVok::eventFilter(QObject* objet, QEvent* e)
{
    // A brush's label chooses it as its button does.
    if (e->type() == QEvent::MouseButtonRelease && objet->property("pinceau").isValid())
        ChoisirPinceau(uint8_t(objet->property("pinceau").toInt()));
    return TFormAffichageVOK::eventFilter(objet, e);
}

void TFormAffGrilleVok::Actualiser(int32_t)
{
    const bool consultation = cadre::ModeConsultation();
    FEdition = false;
    if (OngletCours()) {
        // Courses are painted when one of them at least is not a son.
        RemplirMasqueCours();
        for (uint32_t c : FCours)
            FEdition = FEdition || ParenteCoursDe(c) != ParenteCours::Fils;
        FEdition = FEdition && NombreCours() > 0;
        if (const auto& afficher = CrochetsDeFenetreGrilleZoom().AfficherMasqueCours; afficher)
            afficher();
    } else {
        RemplirPaire();
        // Teachers, classes (not from the group tab) and rooms that stand for themselves are painted.
        for (const auto& [genre, r] : FRessources)
            FEdition = FEdition || genre == GenreRessource::Professeur ||
                       (genre == GenreRessource::Classe && FGenre != fdg::GenreGroupes) ||
                       (genre == GenreRessource::Salle && GroupeDeSallesDeSalle(r) == 0);
    }
    FEdition = FEdition && !consultation;
    FGrille->SurGrilleMouseDown = nullptr;
    FGrille->SurGrilleMouseMove = nullptr;
    FGrille->SurGrilleMouseUp = nullptr;
    if (FEdition) {
        FGrille->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton bouton, TShiftState, int32_t, int32_t,
                                             TCoordonneeGrille c) {
            if (bouton == Qt::LeftButton)
                GrilleVokRessourceSurGrilleMouseDown(c.Colonne, c.Ligne);
        };
        FGrille->SurGrilleMouseMove = [this](QObject*, TShiftState, int32_t, int32_t, TCoordonneeGrille c) {
            GrilleVokRessourceSurGrilleMouseMove(c.Colonne, c.Ligne);
        };
        FGrille->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton, TShiftState, int32_t, int32_t, TCoordonneeGrille) {
            GrilleVokRessourceSurGrilleMouseUp();
        };
    }
    ChoisirPinceau(Pinceau());
    FPanelDispos->setEnabled(!consultation);
    FGrille->SetMinRowHeight(fdg::HauteurMinimaleLigne());
    MettreAJourVisibilites();
    FContraintes->setEnabled(!consultation);
    FContraintes->Actualiser(FGenre, SelectionLimitesDuGenre(FGenre));
    Disposer();
    FGrille->RafraichirGrille();
}

void TFormAffGrilleVok::RemplirPaire()
{
    FRessources.clear();
    FClasses = FParties = FGroupes = 0;
    const uint32_t cases = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    FPaire = {std::vector<uint32_t>(cases, 0), std::vector<uint32_t>(cases, 0)};
    TypeInfosListe& infos = InfosGenre(FGenre);
    for (uint32_t i = 0; i < infos.Selection.Nombre; ++i) {
        uint32_t r1 = 0, r2 = 0;
        uint8_t g1 = 0, g2 = 0;
        if (infos.Affichage->LocaliserElement(infos.Selection.Elements[i], r1, g1, r2, g2) && r1 != 0 && g1 <= 4 &&
            std::find(FRessources.begin(), FRessources.end(), std::pair{g1, r1}) == FRessources.end())
            FRessources.emplace_back(g1, r1);
    }
    const TypeDomaineHebdomadaire annee = InfosBase().SemainesAnnee;
    TVokAnnuelRessource annuel;
    bool premier = true;
    for (const auto& [genre, r] : FRessources) {
        FClasses += genre == GenreRessource::Classe ? 1 : 0;
        FParties += genre == GenreRessource::Partie ? 1 : 0;
        FGroupes += genre == GenreRessource::Groupe ? 1 : 0;
        annuel.Vider(-1);
        if (genre == GenreRessource::Groupe) {
            annuel.RemplirCours(genre, r, false, 0, annee, false);
            annuel.RemplirDisponibilites(genre, r, annee);
        } else {
            annuel.Remplir(genre, r, false, 0, annee, genre != GenreRessource::Partie);
        }
        TOccupationAB paire;
        annuel.ExtrairePaire(paire, annee);
        if (FRessources.size() == 1)
            CopierOccupationAB(paire, FPaire);
        else
            FusionnerOccupationAB(paire, FPaire, premier, false);
        premier = false;
    }
    std::string titre;
    if (FRessources.size() == 1) {
        NomRessource(FRessources[0].first, FRessources[0].second, 0, titre, 0);
        titre = TitreAffichage(titre, 1, {});
    } else {
        titre = TitreAvecDecompte(FGenre, FRessources.empty() ? 0 : FRessources[0].first, FGroupes, FParties, FClasses,
                                  int32_t(FRessources.size()));
    }
    FTitre->SetCaption(QStringLiteral(" ") + QString::fromStdString(titre));
}

void TFormAffGrilleVok::RemplirMasqueCours()
{
    FRessources.clear();
    FCours.clear();
    const uint32_t cases = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    FPaire = {std::vector<uint32_t>(cases, 0), std::vector<uint32_t>(cases, 0)};
    if (cadre::Handle(TableCours) != nullptr) {
        // The first course gives the cells; each other one keeps a cell solid only where it agrees.
        XiPositionGuard garde(cadre::Handle(TableCours));
        const TListeCardinaux& selection = ContexteCoursCourant().Cours;
        for (uint32_t i = 0; i < selection.Nombre; ++i) {
            if (selection.Elements[i] == 0 || !ChercherCours(selection.Elements[i]))
                continue;
            IndicateursDisponibilitesCoursCourant({FPaire[0], FPaire[1]}, InfosBase().SemainesAnnee, FCours.empty());
            FCours.push_back(selection.Elements[i]);
        }
    }
    FTitre->SetCaption(QStringLiteral(" ") +
                       QString::fromStdString(TitreAffichage({}, int32_t(FCours.size()), TraduireCle("WinConstCours"))));
}

void TFormAffGrilleVok::MettreAJourVisibilites()
{
    FPanelPeriode->setVisible(!fdg::SansAlternance() && !OngletCours());
    FPanelDispos->setVisible(FGenre != fdg::GenreGroupes);
    const bool vide = OngletCours() ? FCours.empty() : FRessources.empty();
    FGrille->setVisible(!vide);
    FPanelMessage->setVisible(vide);
}

uint32_t TFormAffGrilleVok::Cellule(uint32_t place, int32_t moitie) const
{
    const TypeInfosBase& infos = InfosBase();
    // A half the year does not have shows the other one.
    if (moitie == 0 && (infos.SemainesQ1 & infos.SemainesAnnee).EstVide())
        moitie = 1;
    else if (moitie == 1 && (infos.SemainesQ2 & infos.SemainesAnnee).EstVide())
        moitie = 0;
    const std::vector<uint32_t>& demi = FPaire[size_t(moitie)];
    return place < demi.size() ? demi[place] : 0;
}

void TFormAffGrilleVok::DessinerCellule(QPainter& peintre, int32_t jour, int32_t place, const QRect& rect)
{
    if (OngletCours()) {
        DessinerCelluleCours(peintre, jour, place, rect);
        DessinerMiJournee(peintre, place, rect);
        return;
    }
    const uint32_t n = uint32_t(jour * PlacesParJour() + place);
    const bool fermee = PlaceDansDemiJourneeFermee(n);
    QRect moities[2] = {rect, rect};
    moities[0].setRight(rect.left() + rect.width() / 2 - 1);
    moities[1].setLeft(rect.left() + rect.width() / 2);
    const uint32_t valeurs[2] = {Cellule(n, 0) & CaseAnnuelle::Valeur, Cellule(n, 1) & CaseAnnuelle::Valeur};
    for (int32_t m = 0; m < 2; ++m) {
        const uint32_t c = Cellule(n, m);
        const QRect& r = moities[m];
        const TColor indispo = (c & CaseAnnuelle::Genre2) != 0 ? CouleurRouge() : CouleurGrilleGrise;
        const TColor voeu = (c & CaseAnnuelle::Genre0) != 0 ? CouleurVerte() : CouleurGrilleGrise;
        const TColor optionnelle = (c & CaseAnnuelle::Genre1) != 0 ? CouleurOrange() : CouleurGrilleGrise;
        const int32_t colonne = jour * 2 + m;
        if ((c & CaseAnnuelle::MemesSemaines) != 0 && (c & CaseAnnuelle::Drapeaux & ~CaseAnnuelle::MemesSemaines) != 0) {
            const TColor couleur = (c & CaseAnnuelle::Genre2) != 0   ? CouleurRouge()
                                   : (c & CaseAnnuelle::Genre1) != 0 ? CouleurOrange()
                                                                     : CouleurVerte();
            peintre.fillRect(r, QCouleur(couleur));
            // A closed half-day: black lines across the colour.
            if (fermee)
                HachurerRectangle3Couleurs(peintre, r, 12, DecalageHachures(12, r.height()),
                                           DecalageHachures(12, r.width()), 0, place, colonne, CouleurGrilleGrise,
                                           CouleurGrilleGrise, clBlack);
        } else if (fermee) {
            peintre.fillRect(r, Qt::white);
            HachurerRectangle4Couleurs(peintre, r, 16, DecalageHachures(16, r.height()), DecalageHachures(16, r.width()),
                                       0, place, colonne, indispo, voeu, optionnelle, clBlack);
        } else {
            peintre.fillRect(r, Qt::white);
            HachurerRectangle3Couleurs(peintre, r, 12, DecalageHachures(12, r.height()), DecalageHachures(12, r.width()),
                                       0, place, colonne, indispo, voeu, optionnelle);
        }
    }
    // A course: one mark over the cell when both halves hold the same one, else on its half.
    peintre.setPen(QPen(Qt::black, 2));
    peintre.setBrush(Qt::NoBrush);
    if (valeurs[0] != 0 && valeurs[0] == valeurs[1])
        peintre.drawRect(rect.adjusted(3, 3, -3, -3));
    else
        for (int32_t m = 0; m < 2; ++m)
            if (valeurs[m] != 0)
                peintre.drawRect(moities[m].adjusted(3, 3, -3, -3));
    DessinerMiJournee(peintre, place, rect);
}

void TFormAffGrilleVok::DessinerCelluleCours(QPainter& peintre, int32_t jour, int32_t place, const QRect& rect)
{
    using namespace CaseMasqueCours;
    const uint32_t n = uint32_t(jour * PlacesParJour() + place);
    const bool fermee = PlaceDansDemiJourneeFermee(n);
    QRect moities[2] = {rect, rect};
    moities[0].setRight(rect.left() + rect.width() / 2 - 1);
    moities[1].setLeft(rect.left() + rect.width() / 2);
    for (int32_t m = 0; m < 2; ++m) {
        const uint32_t c = Cellule(n, m);
        const QRect& r = moities[m];
        const int32_t colonne = jour * 2 + m;
        // A forbidden place takes the dark red of the unavailability.
        const TColor indispo = (c & Interdite) != 0       ? CouleurRougeFoncee()
                               : (c & Indisponible) != 0 ? CouleurRouge()
                                                         : CouleurGrilleGrise;
        const TColor voeu = (c & Voeu) != 0 ? CouleurVerte() : CouleurGrilleGrise;
        const TColor optionnelle = (c & Optionnelle) != 0 ? CouleurOrange() : CouleurGrilleGrise;
        if ((c & Pleine) == 0) {
            peintre.fillRect(r, Qt::white);
            if (fermee)
                HachurerRectangle4Couleurs(peintre, r, 16, DecalageHachures(16, r.height()),
                                           DecalageHachures(16, r.width()), 0, place, colonne, indispo, voeu,
                                           optionnelle, clBlack);
            else
                HachurerRectangle3Couleurs(peintre, r, 12, DecalageHachures(12, r.height()),
                                           DecalageHachures(12, r.width()), 0, place, colonne, indispo, voeu,
                                           optionnelle);
            continue;
        }
        const bool avecEtat = (c & (Interdite | Indisponible | Optionnelle | Voeu)) != 0;
        const TColor couleur = (c & Interdite) != 0      ? CouleurRougeFoncee()
                               : (c & Indisponible) != 0 ? CouleurRouge()
                               : (c & Optionnelle) != 0  ? CouleurOrange()
                               : (c & Voeu) != 0         ? CouleurVerte()
                                                         : TColor(clWhite);
        peintre.fillRect(r, QCouleur(couleur));
        // Black lines across a closed half-day; white ones across a state, unless the course window marks
        // the cell plain (bits 27 and 28).
        const bool plain = (c & (CaseAnnuelle::MemesSemaines | CaseAnnuelle::Genre0)) != 0;
        if (fermee || (avecEtat && !plain))
            HachurerRectangle3Couleurs(peintre, r, 12, DecalageHachures(12, r.height()), DecalageHachures(12, r.width()),
                                       0, place, colonne, CouleurGrilleGrise, CouleurGrilleGrise,
                                       fermee ? TColor(clBlack) : TColor(clWhite));
    }
    // One course selected: its places, on the half of its weeks.
    if (FCours.size() != 1)
        return;
    const uint32_t cours = FCours[0];
    const uint8_t etat = EtatCoursDe(cours);
    if (etat < 1 || etat > 3)
        return;
    uint32_t debut = PlaceCours(cours);
    if (ParenteCoursDe(cours) == ParenteCours::Fils) {
        XiPositionGuard garde(cadre::Handle(TableCours));
        if (ChercherCours(cours))
            debut += PlaceCours(cadre::Article<TCours>(TableCours)->CoursPere);
    }
    if (n < debut || n >= debut + std::max(DureeCours(cours), 1u) || debut / uint32_t(PlacesParJour()) != uint32_t(jour))
        return;
    const uint8_t periode = PeriodeCoursDe(cours);
    const QRect marque = periode == PeriodeCours::SemaineA ? moities[0] : periode == PeriodeCours::SemaineB ? moities[1] : rect;
    peintre.setPen(QPen(Qt::black, 2));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawRect(marque.adjusted(3, 3, -3, -3));
}

void TFormAffGrilleVok::DessinerMiJournee(QPainter& peintre, int32_t place, const QRect& rect)
{
    // The places that bound the mid-day break.
    const TypeMiJournee& mi = InfosBase().MiJournee;
    const QColor couleur = QCouleur(TColor(CouleurTraitMiJournee()));
    peintre.setPen(QPen(couleur, 2));
    if (uint32_t(place) == mi.DebutMiJournee)
        peintre.drawLine(rect.left(), rect.top() + 1, rect.right(), rect.top() + 1);
    if (uint32_t(place) + 1 == mi.DebutApresMidi && mi.DebutMiJournee != mi.DebutApresMidi)
        peintre.drawLine(rect.left(), rect.bottom() - 2, rect.right(), rect.bottom() - 2);
}

void TFormAffGrilleVok::GrilleVokRessourceSurGrilleMouseDown(int32_t jour, int32_t place)
{
    if (!FEdition || FGlisse || jour < 0 || place < 0 || place >= PlacesParJour() ||
        jour >= std::max(InfosBase().NombreJours, 1))
        return;
    FGlisse = true;
    FQuitteDepart = false;
    FJourDebut = FJourCourant = jour;
    FPlaceDebut = FPlaceCourante = place;
    FSauvegarde = FPaire;
    // Pressing where the brush's state already is clears it: in weeks A for fortnight 1, in weeks B for
    // fortnight 2, in either for every week; on the course tab, in weeks A.
    const uint32_t n = uint32_t(jour * PlacesParJour() + place);
    if (OngletCours()) {
        FEffacer = n < FPaire[0].size() && (FPaire[0][n] & fdg::EtatCoursDuPinceau[Pinceau()]) != 0;
    } else {
        const uint32_t etat = fdg::EtatDuPinceau[Pinceau()];
        const bool dansA = (Cellule(n, 0) & etat) != 0, dansB = (Cellule(n, 1) & etat) != 0;
        const uint8_t periode = Periode();
        FEffacer = periode == 0 ? dansA : periode == 1 ? dansB : dansA || dansB;
    }
    FZoneRepeinte = FUnionRepeinte = QRect();
    AppliquerRectangle();
}

void TFormAffGrilleVok::GrilleVokRessourceSurGrilleMouseMove(int32_t jour, int32_t place)
{
    if (!FGlisse)
        return;
    jour = std::clamp(jour, 0, std::max(InfosBase().NombreJours, 1) - 1);
    place = std::clamp(place, 0, PlacesParJour() - 1);
    if (jour == FJourCourant && place == FPlaceCourante)
        return;
    FJourCourant = jour;
    FPlaceCourante = place;
    if (jour != FJourDebut || place != FPlaceDebut)
        FQuitteDepart = true;
    AppliquerRectangle();
}

void TFormAffGrilleVok::AppliquerRectangle()
{
    // The preview works on the pair in memory: the backup again, then the stroke over the rectangle.
    FPaire = FSauvegarde;
    const bool cours = OngletCours();
    const uint32_t etat = cours ? fdg::EtatCoursDuPinceau[Pinceau()] : fdg::EtatDuPinceau[Pinceau()];
    const uint8_t periode = Periode();
    const int32_t j1 = std::min(FJourDebut, FJourCourant), j2 = std::max(FJourDebut, FJourCourant);
    const int32_t p1 = std::min(FPlaceDebut, FPlaceCourante), p2 = std::max(FPlaceDebut, FPlaceCourante);
    for (int32_t j = j1; j <= j2; ++j)
        for (int32_t p = p1; p <= p2; ++p) {
            const size_t n = size_t(j * PlacesParJour() + p);
            for (size_t m = 0; m < 2; ++m) {
                if (n >= FPaire[m].size() || (!cours && ((m == 0 && periode == 1) || (m == 1 && periode == 0))))
                    continue;
                uint32_t& c = FPaire[m][n];
                if (cours)
                    c = FEffacer ? RetirerEtatCase(etat, c, true) : AppliquerEtatCase(etat, c, true);
                else
                    c = FEffacer ? RetirerDrapeaux(etat, c, true) : ChoisirEtatCase(etat, c, true);
            }
        }
    // Only the union of the old and the new rectangle is repainted.
    const QRect nouvelle(QPoint(j1, p1), QPoint(j2, p2));
    const QRect zone = FZoneRepeinte.isNull() ? nouvelle : FZoneRepeinte.united(nouvelle);
    FGrille->InvaliderCellules(zone);
    FZoneRepeinte = nouvelle;
    FUnionRepeinte = zone;
}

void TFormAffGrilleVok::GrilleVokRessourceSurGrilleMouseUp()
{
    if (!FGlisse)
        return;
    FGlisse = false;
    // Back at the start after leaving it: nothing is written.
    if (!(FQuitteDepart && FJourCourant == FJourDebut && FPlaceCourante == FPlaceDebut)) {
        if (OngletCours()) {
            if (FCours.size() > 2)
                ExecuterSousPatience(TraduireCle("FicAffDonneeGrilleVOKTraitementEnCours"), [this] { EcrireRectangleCours(); });
            else
                EcrireRectangleCours();
        } else {
            ExecuterSousPatience(TraduireCle("FicgrvokTraitementEnCours"), [this] { EcrireRectangle(); });
        }
    }
    FSauvegarde = {};
    Actualiser(0);
}

void TFormAffGrilleVok::EcrireRectangle()
{
    const uint32_t n = uint32_t(PlacesParJour());
    const uint32_t haut = uint32_t(std::min(FPlaceDebut, FPlaceCourante)), bas = uint32_t(std::max(FPlaceDebut, FPlaceCourante));
    const TypeDomaineHebdomadaire semaines = SemainesDeLaPeriode();
    std::vector<std::pair<uint8_t, uint32_t>> ecrites;
    for (const auto& [genre, r] : FRessources) {
        const bool peinte = genre == GenreRessource::Professeur ||
                            (genre == GenreRessource::Classe && FGenre != fdg::GenreGroupes) ||
                            (genre == GenreRessource::Salle && GroupeDeSallesDeSalle(r) == 0);
        if (!peinte)
            continue;
        for (int32_t j = std::min(FJourDebut, FJourCourant); j <= std::max(FJourDebut, FJourCourant); ++j) {
            const uint32_t debut = uint32_t(j) * n + haut, fin = uint32_t(j) * n + bas;
            if (FEffacer)
                RetirerDisponibilite(fdg::GenreArticle(genre), r, Pinceau(), semaines, fin, debut);
            else
                AffecterDisponibilite(fdg::GenreArticle(genre), r, Pinceau(), semaines, fin, debut);
        }
        ecrites.emplace_back(genre, r);
    }
    for (const auto& [genre, r] : FRessources) {
        if (genre == GenreRessource::Professeur || genre == GenreRessource::Classe)
            CalculerStatistiquesRessource(ContextePlacement(), genre, r);
        else if (genre == GenreRessource::Partie)
            CalculerStatistiquesRessource(ContextePlacement(), GenreRessource::Classe, ClasseDePartie(r));
    }
    ReevaluerRessourcesModifiees(ecrites);
}

void TFormAffGrilleVok::EcrireRectangleCours()
{
    const uint32_t haut = uint32_t(std::min(FPlaceDebut, FPlaceCourante)), bas = uint32_t(std::max(FPlaceDebut, FPlaceCourante));
    const uint32_t premierJour = uint32_t(std::min(FJourDebut, FJourCourant)), dernierJour = uint32_t(std::max(FJourDebut, FJourCourant));
    fdg::ListeCours liste(FCours);
    // A son course refuses a new availability; its father takes the erasing.
    uint32_t compteur = 0;
    if (FEffacer)
        RetirerDisponibiliteCours(liste.Liste, Pinceau(), TypeDomaineHebdomadaire::Toutes(), compteur, premierJour, bas,
                                  haut, dernierJour);
    else
        AffecterDisponibiliteCours(liste.Liste, Pinceau(), TypeDomaineHebdomadaire::Toutes(), compteur, premierJour, bas,
                                   haut, dernierJour);
    MarquerBaseModifiee();
}

void TFormAffGrilleVok::resizeEvent(QResizeEvent* e)
{
    TFormAffichageVOK::resizeEvent(e);
    Disposer();
}

void TFormAffGrilleVok::Disposer()
{
    if (FPanel->parentWidget() == this)
        FPanel->setGeometry(rect());
    const int32_t largeur = FPanel->width(), hauteur = FPanel->height();
    FTitre->setGeometry(0, 0, largeur, fdg::HauteurTitre);
    int32_t y = fdg::HauteurTitre;
    if (!FPanelDispos->isHidden()) {
        FPanelDispos->setGeometry(0, y, largeur, fdg::HauteurDispos);
        y += fdg::HauteurDispos;
    }
    FContraintes->setFixedWidth(std::max(largeur, 1));
    const int32_t bas = FContraintes->isHidden() ? 0 : FContraintes->height();
    FContraintes->move(0, hauteur - bas);
    const QRect zone(0, y, largeur, std::max(0, hauteur - bas - y));
    FGrille->setGeometry(zone.adjusted(fdg::Marge, fdg::Marge, -fdg::Marge, -fdg::Marge));
    FPanelMessage->setGeometry(zone);
    FMessage->setGeometry(FPanelMessage->rect());
}
