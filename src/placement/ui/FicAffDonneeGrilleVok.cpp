#include "placement/ui/FicAffDonneeGrilleVok.h"

#include "controls/QxFlatBoutonImage.h"
#include "controls/QxSkinCheckBox.h"
#include "controls/QxSkinPanel.h"
#include "controls/QxSkinPanelTitre.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "framework/translation/Dictionnaire.h"
#include "grid/GrilleZoom.h"
#include "grid/QxGrille.h"
#include "model/records/Disponibilites.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsSalles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/ui/FicJoursGarantis.h"
#include "placement/ReglesPinceaux.h"
#include "placement/StatistiquesPlacement.h"
#include "placement/ui/FicStand.h"
#include "placement/ui/PanelContraintesGrille.h"
#include "settings/InfosBase.h"
#include "shell/ImagesApplication.h"
#include "shell/workgroups/WinAffichage.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace fic_aff_donnee_grille {

QPointer<TFormAffichageVOK> Instance;
uint8_t Periode = 2;

constexpr uint8_t GenreProfesseurs = 2, GenreClasses = 3, GenreGroupes = 5, GenreSalles = 6;
constexpr int32_t HauteurTitre = 24, HauteurDispos = 40, Marge = 5;
// Brush 0 wish, 1 optional, 2 unavailability: its state bit in the cells, its picture and label.
constexpr uint32_t EtatDuPinceau[3] = {CaseAnnuelle::Genre0, CaseAnnuelle::Genre1, CaseAnnuelle::Genre2};
constexpr const char* ImageDuPinceau[3] = {"PinceauVert", "PinceauOrange", "PinceauRouge"};
constexpr const char* CleDuPinceau[3] = {"FicAffDonneeGrilleVokVoeux", "FicgrvokIndisponibilitesOptionnelles",
                                        "FicAffDonneeGrilleVokIndisponibilites"};
constexpr int32_t CurseurDuPinceau[3] = {23, 21, 22};

QString Texte(const char* cle) { return QString::fromStdString(TraduireCle(cle)); }

// Without alternation (weeks A or weeks B are the whole year) the period is always every week.
bool SansAlternance()
{
    const TypeInfosBase& infos = InfosBase();
    const TypeDomaineHebdomadaire annee = infos.SemainesAnnee;
    return (infos.SemainesQ1 & annee) == annee || (infos.SemainesQ2 & annee) == annee;
}

uint8_t GenreArticle(uint8_t genre)
{
    return genre == GenreRessource::Professeur ? GA_Professeur : genre == GenreRessource::Classe ? GA_Classe : GA_Salle;
}

} // namespace fic_aff_donnee_grille
namespace fdg = fic_aff_donnee_grille;

TFormAffGrilleVok* FormAffGrilleVok() { return qobject_cast<TFormAffGrilleVok*>(fdg::Instance.data()); }

uint8_t& TFormAffGrilleVok::Pinceau() { return PinceauDisponibilites().Etat; }
uint8_t& TFormAffGrilleVok::Periode() { return fdg::Periode; }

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
        auto* l = new QLabel(fdg::Texte(fdg::CleDuPinceau[p]), FPanelDispos);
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
        rb->SetCaption(fdg::Texte(periodes[p]));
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
        fdg::Periode = 2;
    }
    FRadios[fdg::Periode]->SetChecked(true);

    FGrille = new TQxCustomGrille(FPanel);
    FGrille->setObjectName(QStringLiteral("GrilleVokRessource"));
    ConfigurerGrilleSemaine(*FGrille);
    FGrille->SetMinRowHeight(15);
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
    switch (fdg::Periode) {
    case 0: return infos.SemainesAnnee & infos.SemainesQ1;
    case 1: return infos.SemainesAnnee & infos.SemainesQ2;
    default: return infos.SemainesAnnee;
    }
}

void TFormAffGrilleVok::Entrer()
{
    if (const uint8_t genre = GenreCourant(); genre != 0)
        FGenre = genre;
    const char* messages[] = {"FicAffDonneeGrilleVokMessaSelecProf", "FicAffDonneeGrilleVokMessaSelecClasse", "",
                              "FicAffDonneeGrilleVokMessaSelecGroupe", "FicAffDonneeGrilleVokMessaSelecSalle"};
    if (FGenre >= fdg::GenreProfesseurs && FGenre <= fdg::GenreSalles && FGenre != 4)
        FMessage->setText(fdg::Texte(messages[FGenre - fdg::GenreProfesseurs]));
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
}

void TFormAffGrilleVok::GetTailleNecessaire(const TypeTailleAffichage&, int32_t&, int32_t&) {}

void TFormAffGrilleVok::ChoisirPinceau(uint8_t pinceau)
{
    Pinceau() = std::min<uint8_t>(pinceau, 2);
    for (uint8_t p = 0; p < 3; ++p)
        FBoutons[p]->AffecterEnfonce(p == Pinceau());
    FGrille->SetGrilleCursor(FEdition ? fdg::CurseurDuPinceau[Pinceau()] : 0);
}

void TFormAffGrilleVok::ChoisirPeriode(uint8_t periode)
{
    fdg::Periode = fdg::SansAlternance() ? 2 : std::min<uint8_t>(periode, 2);
    if (!FRadios[fdg::Periode]->Checked())
        FRadios[fdg::Periode]->SetChecked(true);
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
    RemplirPaire();
    // Teachers, classes (not from the group tab) and rooms that stand for themselves are painted.
    const bool consultation = cadre::ModeConsultation();
    FEdition = false;
    for (const auto& [genre, r] : FRessources)
        FEdition = FEdition || genre == GenreRessource::Professeur ||
                   (genre == GenreRessource::Classe && FGenre != fdg::GenreGroupes) ||
                   (genre == GenreRessource::Salle && GroupeDeSallesDeSalle(r) == 0);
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

void TFormAffGrilleVok::MettreAJourVisibilites()
{
    FPanelPeriode->setVisible(!fdg::SansAlternance());
    FPanelDispos->setVisible(FGenre != fdg::GenreGroupes);
    const bool vide = FRessources.empty();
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
    const uint32_t n = uint32_t(jour * PlacesParJour() + place);
    QRect moities[2] = {rect, rect};
    moities[0].setRight(rect.left() + rect.width() / 2 - 1);
    moities[1].setLeft(rect.left() + rect.width() / 2);
    const uint32_t valeurs[2] = {Cellule(n, 0) & CaseAnnuelle::Valeur, Cellule(n, 1) & CaseAnnuelle::Valeur};
    for (int32_t m = 0; m < 2; ++m) {
        const uint32_t c = Cellule(n, m);
        const QRect& r = moities[m];
        if ((c & CaseAnnuelle::MemesSemaines) != 0 && (c & CaseAnnuelle::Drapeaux & ~CaseAnnuelle::MemesSemaines) != 0) {
            const TColor couleur = (c & CaseAnnuelle::Genre2) != 0   ? CouleurRouge()
                                   : (c & CaseAnnuelle::Genre1) != 0 ? CouleurOrange()
                                                                     : CouleurVerte();
            peintre.fillRect(r, QCouleur(couleur));
        } else {
            peintre.fillRect(r, Qt::white);
            HachurerRectangle3Couleurs(peintre, r, 12, DecalageHachures(12, r.height()), DecalageHachures(12, r.width()),
                                       0, place, jour * 2 + m,
                                       (c & CaseAnnuelle::Genre2) != 0 ? CouleurRouge() : CouleurGrilleGrise,
                                       (c & CaseAnnuelle::Genre0) != 0 ? CouleurVerte() : CouleurGrilleGrise,
                                       (c & CaseAnnuelle::Genre1) != 0 ? CouleurOrange() : CouleurGrilleGrise);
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
    // fortnight 2, in either for every week.
    const uint32_t etat = fdg::EtatDuPinceau[Pinceau()];
    const uint32_t n = uint32_t(jour * PlacesParJour() + place);
    const bool dansA = (Cellule(n, 0) & etat) != 0, dansB = (Cellule(n, 1) & etat) != 0;
    FEffacer = fdg::Periode == 0 ? dansA : fdg::Periode == 1 ? dansB : dansA || dansB;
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
    const uint32_t etat = fdg::EtatDuPinceau[Pinceau()];
    const int32_t j1 = std::min(FJourDebut, FJourCourant), j2 = std::max(FJourDebut, FJourCourant);
    const int32_t p1 = std::min(FPlaceDebut, FPlaceCourante), p2 = std::max(FPlaceDebut, FPlaceCourante);
    for (int32_t j = j1; j <= j2; ++j)
        for (int32_t p = p1; p <= p2; ++p) {
            const size_t n = size_t(j * PlacesParJour() + p);
            for (size_t m = 0; m < 2; ++m) {
                if ((m == 0 && fdg::Periode == 1) || (m == 1 && fdg::Periode == 0) || n >= FPaire[m].size())
                    continue;
                FPaire[m][n] = FEffacer ? RetirerDrapeaux(etat, FPaire[m][n], true) : ChoisirEtatCase(etat, FPaire[m][n], true);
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
    if (!(FQuitteDepart && FJourCourant == FJourDebut && FPlaceCourante == FPlaceDebut))
        EcrireRectangle();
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
            CalculerStatistiquesRessource(genre, r);
        else if (genre == GenreRessource::Partie)
            CalculerStatistiquesRessource(GenreRessource::Classe, ClasseDePartie(r));
    }
    ReevaluerRessourcesModifiees(ecrites);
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
