/*
 * Lets the user edit the lunch break and its four half-board services by dragging bars and cursors
 * over a strip of places, and writes the result straight into the MiJournee block of InfosBase.
 * Positions exist twice, as places in that block and as pixels in the widgets: PlacerCurseurs and
 * PlacerService go from block to pixels, EcrireService and the two cursor releases go back.
 * ConstruireBande must run before any of them, since the width of a place is read from its combs.
 * A change to the hours or to the active services refreshes the grids at once and leaves the
 * statistics pending. The destructor settles what is still pending.
 */
#include "settings/ui/FicParametreEtablissementDemiPension.h"
#include "placement/model/ContextePlacementModele.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/base/VclPanel.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "placement/model/DemiPensionPlacement.h"
#include "placement/model/StatistiquesPlacement.h"
#include "settings/DemiPension.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "settings/ui/BarreGlissante.h"
#include "settings/ui/Curseur.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/Peigne.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <charconv>

// Raised by ApresModification and DemiPensionClick. A final refresh lowers it, and the page's
// destructor runs that refresh if the flag is still up.
bool RafraichissementDPEnAttente = false;

namespace pagedemipension {

// The layout of the form.
constexpr int32_t BordRangees = 44;
constexpr int32_t LargeurRangees = 480;
constexpr int32_t HautRangee0 = 84;
constexpr int32_t PasRangees = 78;
constexpr int32_t HauteurRangee = 32;
// The bar takes the top 14 of a row's 32 pixels and the comb the 18 below, so the two never
// overlap.
constexpr int32_t HauteurBarre = 14;
constexpr TColor CouleurBarreActive = 0x80FF00;
constexpr TColor CouleurVertArgent = CouleurHexa(0xC0DCC0);
constexpr TColor CouleurGrisJour = CouleurHexa(0x808080);

// A reference, not a copy: whatever the handlers write through it is in the base at once, with no
// step to confirm or cancel.
TypeMiJournee& Bloc()
{
    return InfosBase().MiJournee;
}

// Rows count from 0, so their tops lie at 84, 162, 240 and 318.
int32_t HautRangee(int32_t k)
{
    return HautRangee0 + k * PasRangees;
}

// The label is sized for the text given here. One created with an empty text needs adjustSize
// again after its setText, or the real text would be cut off.
QLabel* Etiquette(QWidget* parent, const QString& texte, int32_t x, int32_t y, int32_t taille = 8, bool gras = false)
{
    auto* label = new QLabel(texte, parent);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(taille);
    police.setBold(gras);
    label->setFont(police);
    label->adjustSize();
    label->move(x, y);
    return label;
}

// A maximum of classes: one to three digits, nothing else.
bool LireMaximum(const QString& texte, uint32_t& valeur)
{
    // Spaces around the number are accepted, so " 12 " reads as 12.
    const std::string t = texte.trimmed().toStdString();
    if (t.empty() || t.size() > 3)
        return false;
    // The end pointer must reach the end of the text: "12a" stops at the "a" and is refused. A
    // sign is refused too, as from_chars takes no minus for an unsigned type. On such a partial
    // read valeur has already been overwritten, so callers may use it only when the result is
    // true. Three digits give 999 at most, which cannot overflow.
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), valeur);
    return erreur == std::errc() && fin == t.data() + t.size();
}

// A click on the page's title works as one on the half-board box beside it.
class TClicTitreDP : public QObject {
public:
    TClicTitreDP(QObject* parent, TQxSkinCheckBox* cible) : QObject(parent), FCible(cible) {}

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        // The label can still receive clicks while the box is disabled, hence the test on the box
        // itself.
        if (e->type() == QEvent::MouseButtonRelease && FCible->isEnabled())
            FCible->Cliquer();
        // The base class returns false, so the label still gets the event after the filter has
        // seen it.
        return QObject::eventFilter(objet, e);
    }

private:
    TQxSkinCheckBox* FCible;
};

} // namespace pagedemipension

using namespace pagedemipension;

// ---- The disc

TDisqueDP::TDisqueDP(QWidget* parent) : QWidget(parent) {}

void TDisqueDP::SetVert(bool vert)
{
    FVert = vert;
    update();
}

void TDisqueDP::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(Qt::black);
    peintre.setBrush(QCouleur(FVert ? clLime : clRed));
    // A one-pixel pen draws one pixel past the rectangle on the right and at the bottom; without
    // the adjustment the outline would be clipped there.
    peintre.drawEllipse(rect().adjusted(0, 0, -1, -1));
}

void TDisqueDP::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && OnMouseDown)
        OnMouseDown();
}

// ---- Shared refreshes

void RafraichirApresModificationDP(bool final, bool changement)
{
    // Recalculated before the grids are refreshed below, so that they are not redrawn ahead of the
    // new figures.
    if (DemiPensionComptee())
        RecalculerDemiPension(false);
    CalendrierModifie = true;
    for (TCustomGrilleZoom* grille : GrillesOuvertes())
        grille->RafraichirGrille();
    RafraichirGrillesZoom();
    // PageDPAffichee is raised by AfficherDonnees, so a refresh made before the page has shown its
    // data does not mark the base as modified.
    if (PageDPAffichee && changement)
        MarquerBaseModifiee();
    if (final) {
        // Done only on the final pass; the passes made while the user edits leave the statistics
        // and the pending flag as they are.
        RecalculerStatistiques(ContexteModeleInstalle());
        RafraichissementDPEnAttente = false;
    }
}

// ---- The page

TFicheParametreEtablissementDemiPension::TFicheParametreEtablissementDemiPension(QWidget* owner) : TQxSkinFrame(owner)
{
    setObjectName(QStringLiteral("FicheParametreEtablissementDemiPension"));
    resize(744, 470);
    PanelDemiPension = new TVokPanel(this);
    PanelDemiPension->setObjectName(QStringLiteral("PanelDemiPension"));
    PanelDemiPension->SetBevelOuter(TBevelCut::bvNone);
    PanelDemiPension->setGeometry(0, 0, 744, 470);

    LabelDemiPension = Etiquette(PanelDemiPension, QString(), 10, 8, 10, true);
    DemiPension = new TQxSkinCheckBox(PanelDemiPension);
    DemiPension->setObjectName(QStringLiteral("DemiPension"));
    VokPanel7 = Etiquette(PanelDemiPension, QString(), 10, 36);
    Repartition = new TQxSkinCheckBox(PanelDemiPension);
    Repartition->setObjectName(QStringLiteral("Repartition"));
    Repartition->move(560, 32);
    CBEquilibrerServices = new TQxSkinCheckBox(PanelDemiPension);
    CBEquilibrerServices->setObjectName(QStringLiteral("CBEquilibrerServices"));
    CBEquilibrerServices->move(560, 52);

    // First pixel to the right of the rows: 44 + 480 + 1 = 525. The button, the entry field and
    // its labels are placed from it.
    const int32_t droite = BordRangees + LargeurRangees + 1;
    for (int32_t k = 0; k < 4; ++k) {
        const int32_t haut = HautRangee(k);
        auto* rangee = new TVokPanel(PanelDemiPension);
        rangee->setObjectName(QStringLiteral("Demipension%1").arg(k + 1));
        rangee->SetBevelOuter(TBevelCut::bvNone);
        rangee->setGeometry(BordRangees, haut, LargeurRangees + 1, HauteurRangee);
        Demipension[size_t(k)] = rangee;

        auto* bouton = new TVokPanel(PanelDemiPension);
        bouton->setObjectName(QStringLiteral("BoutonDemip%1").arg(k + 1));
        bouton->setGeometry(droite + 16, haut + 2, 28, 28);
        BoutonDemip[size_t(k)] = bouton;
        auto* disque = new TDisqueDP(bouton);
        disque->setObjectName(QStringLiteral("BoutonCDemip%1").arg(k + 1));
        disque->setGeometry(6, 6, 16, 16);
        disque->OnMouseDown = [this, k] { BoutonCDemipMouseDown(k); };
        BoutonCDemip[size_t(k)] = disque;

        Etiquette(PanelDemiPension, TexteTraduit("FicetatMaximum"), droite + 56, haut - 2);
        auto* saisie = new QLineEdit(PanelDemiPension);
        saisie->setObjectName(QStringLiteral("Effectif%1").arg(k + 1));
        saisie->setMaxLength(3);
        saisie->setGeometry(droite + 56, haut + 12, 36, 18);
        connect(saisie, &QLineEdit::editingFinished, this, [this, k] { SaisieEffectifExit(k); });
        Effectif[size_t(k)] = saisie;
        Etiquette(PanelDemiPension, TexteTraduit("FicetatDeClasses"), droite + 96, haut + 14);

        auto* barre = new TBarreGlissante(PanelDemiPension);
        barre->setObjectName(QStringLiteral("Service%1").arg(k + 1));
        barre->SetBevelOuter(TBevelCut::bvRaised);
        // Without tracking, Qt sends moves only while a button is held, and the pointer could not
        // change shape when it merely passes over an edge.
        barre->setMouseTracking(true);
        // The press holds the pointer for the bar until its release.
        barre->OnMouseDown = [this, k](QMouseEvent* e) {
            if (e->button() == Qt::LeftButton)
                ServiceMouseDown(k, int32_t(e->position().x()));
        };
        barre->OnMouseMove = [this, k, barre](QMouseEvent* e) {
            const int32_t x = int32_t(e->position().x());
            if (FServiceTire == k) {
                // Event positions are relative to the bar, which itself moves when its left edge
                // is dragged. Adding barre->x() gives a position in the panel that stays
                // meaningful during the drag.
                ServiceMouseMove(k, barre->x() + x);
                return;
            }
            // Same five pixels at either end as in ServiceMouseDown: 0 to 4, and the last five.
            // Change both together, or the pointer will promise a drag that does not start.
            const bool bord = x <= 4 || x >= barre->width() - 5;
            barre->setCursor(bord ? Qt::SplitHCursor : Qt::ArrowCursor);
        };
        barre->OnMouseUp = [this, k](QMouseEvent*) { ServiceMouseUp(k); };
        Service[size_t(k)] = barre;
        // The first row carries the two cursors themselves; the three rows below repeat their
        // positions with thin green markers, hence the index k - 1.
        if (k > 0) {
            for (auto* marque : {&CurseurGauche[size_t(k - 1)], &CurseurDroit[size_t(k - 1)]}) {
                *marque = new TVokPanel(PanelDemiPension);
                (*marque)->SetBevelOuter(TBevelCut::bvNone);
                (*marque)->SetColor(clGreen);
                (*marque)->setGeometry(0, haut, 4, HauteurRangee);
            }
            CurseurGauche[size_t(k - 1)]->setObjectName(QStringLiteral("CurseurGaucheS%1").arg(k + 1));
            CurseurDroit[size_t(k - 1)]->setObjectName(QStringLiteral("CurseurDroitS%1").arg(k + 1));
        }
    }

    CurseurDP1 = new TCurseurDP(PanelDemiPension);
    CurseurDP1->setObjectName(QStringLiteral("CurseurDP1"));
    CurseurDP1->SetSens(TSens::trGauche);
    CurseurDP2 = new TCurseurDP(PanelDemiPension);
    CurseurDP2->setObjectName(QStringLiteral("CurseurDP2"));
    for (TCurseurDP* curseur : {CurseurDP1, CurseurDP2}) {
        curseur->setGeometry(0, HautRangee(0) - 4, curseur->width(), HauteurRangee + 8);
        curseur->setCursor(Qt::SizeHorCursor);
        // The grab point is kept, so that the cursor follows the pointer without jumping.
        curseur->OnMouseDown = [this](QMouseEvent* e) {
            // Stored plus one, so that 0 can mean that no cursor is held: a grab on pixel 0 gives
            // 1. Both cursors share the field.
            if (e->button() == Qt::LeftButton)
                FPrise = int32_t(e->position().x()) + 1;
        };
        curseur->OnMouseMove = [this, curseur](QMouseEvent* e) {
            if (FPrise == 0)
                return;
            // With the cursor at 100, grabbed at its pixel 5 (FPrise 6), a move to pixel 12 gives
            // 100 + 12 - 5 = 107.
            const int32_t gauche = curseur->x() + int32_t(e->position().x()) - (FPrise - 1);
            if (curseur == CurseurDP1)
                CurseurDP1MouseMove(gauche);
            else
                CurseurDP2MouseMove(gauche);
        };
        curseur->OnMouseUp = [this, curseur](QMouseEvent*) {
            if (FPrise == 0)
                return;
            // Released before the handler runs, so a later move without a new press is ignored.
            FPrise = 0;
            if (curseur == CurseurDP1)
                CurseurDP1MouseUp();
            else
                CurseurDP2MouseUp();
        };
    }
    LabelJoursConcernesDemiPension = Etiquette(PanelDemiPension, QString(), 16, 405, 8, true);

    // FormCreate.
    const TypeInfosBase& infos = InfosBase();
    HeuresBande = NombreHeuresDuree(0.25);
    // Zero means that the strip would cover the whole day or more; ConstruireBande then lays out
    // the full day instead.
    PlacesBande = HeuresBande < infos.NombreHeuresParJour ? HeuresBande * infos.NombrePlacesParHeure : 0;
    const bool consultation = ::ModeConsultation();
    if (consultation) {
        for (int32_t k = 0; k < 4; ++k) {
            Service[size_t(k)]->setEnabled(false);
            Effectif[size_t(k)]->setEnabled(false);
            BoutonDemip[size_t(k)]->setEnabled(false);
        }
        CurseurDP1->setEnabled(false);
        CurseurDP2->setEnabled(false);
        DemiPension->setEnabled(false);
    }
    // Creates the combs that LargeurPlace reads, so it has to precede AfficherDonnees, which
    // places the bars and cursors.
    ConstruireBande();
    for (int32_t k = 0; k < 4; ++k)
        Service[size_t(k)]->SetCaption(TexteTraduit("WinEtatService" + std::to_string(k + 1)));
    DemiPension->SetCaption(TexteTraduit("WinEtatActiverDP"));
    Repartition->SetCaption(TexteTraduit("WinEtatStrRepartition"));
    CBEquilibrerServices->SetCaption(TexteTraduit("FicEtatEquilibrerLesServices"));
    VokPanel7->setText(TexteTraduit("WinEtatStrDemiPensionNonActif"));
    LabelJoursConcernesDemiPension->setText(TexteTraduit("FicetatJoursConcernesParLaDemiPension"));
    LabelJoursConcernesDemiPension->adjustSize();
    LabelDemiPension->setText(TexteTraduit("FicEtatDemiPension"));
    LabelDemiPension->adjustSize();
    AfficherNombreServices();
    // Uses the label's final width, so it must follow the setText and adjustSize above.
    DemiPension->move(LabelDemiPension->x() + LabelDemiPension->width() + 5, LabelDemiPension->y());
    DemiPension->OnClick = [this](QObject*) { DemiPensionClick(); };
    // installEventFilter takes no ownership; the filter is a child of the label and is deleted
    // with it.
    LabelDemiPension->installEventFilter(new TClicTitreDP(LabelDemiPension, DemiPension));
    Repartition->OnClick = [this](QObject*) { RepartitionClick(); };
    CBEquilibrerServices->OnClick = [this](QObject*) { CBEquilibrerServicesClick(); };
    CreerJoursConcernesParDemiPension();
    // Disabling a parent in Qt disables its children as well, so in consultation mode nothing on
    // the panel reacts to the mouse.
    PanelDemiPension->setEnabled(!consultation);
    Modifiee = false;
    AfficherDonnees();
}

TFicheParametreEtablissementDemiPension::~TFicheParametreEtablissementDemiPension()
{
    // FormDestroy.
    if (RafraichissementDPEnAttente)
        RafraichirApresModificationDP(true);
    // The boxes are deleted here rather than left to the panel. Each one leaves its parent's child
    // list as it is deleted, so the panel does not delete it again.
    LibererJoursConcernesParDemipension();
    if (Modifiee)
        DemanderRecalculViolations();
    Modifiee = false;
}

int32_t TFicheParametreEtablissementDemiPension::LargeurPlace() const
{
    // Reads the first comb, as all four get the same width. At least 1, because the result is used
    // as a divisor.
    return std::max(PeignesServices[0]->LargeurPlace(), 1);
}

int32_t TFicheParametreEtablissementDemiPension::Bord() const
{
    return Demipension[0]->x();
}

// Gives the left boundary of a place. The end of the strip, PremierePlaceFinMatin + FPlacesVues,
// is a valid argument too, since the end of a range is the first place after it. With a border of
// 44, 20 pixels a place and a strip starting at place 16, place 18 gives 44 + 2 * 20 = 84.
int32_t TFicheParametreEtablissementDemiPension::XPlace(int32_t place) const
{
    // A place outside the strip (or anywhere, read from a file) is drawn at its nearest end.
    place = std::clamp(place, PremierePlaceFinMatin, PremierePlaceFinMatin + FPlacesVues);
    return Bord() + (place - PremierePlaceFinMatin) * LargeurPlace();
}

void TFicheParametreEtablissementDemiPension::ConstruireBande()
{
    CalculerPremierePlaceFinMatin(true);
    const TypeInfosBase& infos = InfosBase();
    const int32_t parHeure = std::max(infos.NombrePlacesParHeure, 1);
    int32_t w = 0;
    int32_t heures = 0;
    if (PlacesBande > 0) {
        // Whole pixels per place: 24 places get 20 pixels and fill the 480, while 36 places get 13
        // and fill only 468. The rows are therefore resized to their comb further down.
        w = LargeurRangees / PlacesBande;
        heures = HeuresBande;
    } else {
        w = LargeurRangees / std::max(infos.NombrePlacesParJour, 1);
        heures = infos.NombreHeuresParJour;
    }
    // More places than pixels would give 0; the strip then runs past its nominal width instead.
    w = std::max(w, 1);
    const int32_t places = heures * parHeure;
    FPlacesVues = places;
    for (int32_t k = 0; k < 4; ++k) {
        TPeigne*& peigne = PeignesServices[size_t(k)];
        // The combs are created once and only set up again on a later call, unlike the hour marks,
        // which are deleted and rebuilt.
        if (peigne == nullptr)
            peigne = new TPeigne(Demipension[size_t(k)]);
        peigne->setObjectName(QStringLiteral("PeigneService%1").arg(k + 1));
        peigne->SetEpaisseur(2);
        peigne->SetEpaisseurBas(2);
        peigne->SetHauteurGraduation(8);
        peigne->SetColor(clTeal);
        peigne->SetBorne(false);
        peigne->SetNbPlacesParheure(parHeure);
        peigne->SetNbHeures(heures);
        peigne->SetLargeurPlace(w);
        peigne->setGeometry(0, HauteurBarre, w * places, HauteurRangee - HauteurBarre);
        Demipension[size_t(k)]->resize(peigne->width() + 1, HauteurRangee);
    }

    // The hours under each row, with a tick; a mark beyond the end of the day is hidden.
    qDeleteAll(FMarquesHeures);
    FMarquesHeures.clear();
    const int32_t largeurHeure = w * parHeure;
    for (int32_t k = 0; k < 4; ++k) {
        const int32_t bas = HautRangee(k) + HauteurRangee;
        // Both ends are included: a strip of 6 hours has 7 marks.
        for (int32_t m = 0; m <= heures; ++m) {
            const int32_t place = PremierePlaceFinMatin + m * parHeure;
            QLabel* label = Etiquette(PanelDemiPension, QString::fromStdString(TexteHoraire(GenreHoraireDebut, place)),
                                      37 + m * largeurHeure, bas + 7);
            auto* tic = new TVokPanel(PanelDemiPension);
            tic->SetBevelOuter(TBevelCut::bvNone);
            tic->SetColor(clBlack);
            tic->setGeometry(44 + m * largeurHeure, bas, 2, 6);
            const bool visible = m <= infos.NombreHeuresParJour;
            label->setVisible(visible);
            tic->setVisible(visible);
            FMarquesHeures.push_back(label);
            FMarquesHeures.push_back(tic);
        }
    }
}

void TFicheParametreEtablissementDemiPension::CreerJoursConcernesParDemiPension()
{
    const TypeInfosBase& infos = InfosBase();
    // JoursDemiPension is indexed with this count, which is held between 0 and 7 whatever the base
    // contains.
    const int32_t jours = std::clamp(infos.NombreJours, 0, 7);
    for (int32_t i = 0; i < jours; ++i) {
        auto* cas = new TQxSkinCheckBox(PanelDemiPension);
        cas->setObjectName(QStringLiteral("CaseJourDP%1").arg(i));
        cas->move(16 + 70 * i, 425);
        cas->SetCaption(QString::fromStdString(CrochetsDesFenetresParametres().NomJourOuvreDeRang(i)));
        const bool coche = infos.JoursDemiPension[size_t(i)];
        // Ticked before OnClick is set, so filling in the boxes cannot run JoursDemiPensionClick.
        cas->CocherSansNotification(coche);
        QFont police = cas->font();
        police.setBold(coche);
        cas->setFont(police);
        cas->SetCouleurPolice(coche ? clBlack : CouleurGrisJour);
        cas->setEnabled(infos.MiJournee.AvecDemiPension && !::ModeConsultation());
        cas->OnClick = [this, i](QObject*) { JoursDemiPensionClick(i); };
        cas->show();
        // Pushed in day order: the rank in CasesJours is the day number that JoursDemiPensionClick
        // relies on.
        CasesJours.push_back(cas);
    }
}

void TFicheParametreEtablissementDemiPension::LibererJoursConcernesParDemipension()
{
    for (TQxSkinCheckBox* cas : CasesJours)
        delete cas;
    // Emptied at once, since AfficherDonnees and DemiPensionClick walk this list and would meet
    // deleted boxes.
    CasesJours.clear();
}

void TFicheParametreEtablissementDemiPension::PlacerCurseurs()
{
    const TypeMiJournee& bloc = Bloc();
    // The first cursor points with its right side: its x plus its width minus 3 is the boundary of
    // the place. The mouse handlers undo the same 3 pixels, so the offset must stay equal in all
    // of them. The second cursor marks its boundary with its left side and needs no offset.
    CurseurDP1->move(XPlace(int32_t(bloc.DebutMiJournee)) - CurseurDP1->width() + 3, CurseurDP1->y());
    CurseurDP2->move(XPlace(int32_t(bloc.DebutApresMidi)), CurseurDP2->y());
    for (size_t k = 0; k < 3; ++k) {
        CurseurGauche[k]->move(CurseurDP1->x() + CurseurDP1->width() - 4, CurseurGauche[k]->y());
        CurseurDroit[k]->move(CurseurDP2->x(), CurseurDroit[k]->y());
    }
    CurseurDP1->raise();
    CurseurDP2->raise();
}

void TFicheParametreEtablissementDemiPension::PlacerService(int32_t k)
{
    const ServiceDP& s = Bloc().ServicesDP[size_t(k)];
    const int32_t w = LargeurPlace();
    const int32_t d = PremierePlaceFinMatin;
    const int32_t vues = std::max(FPlacesVues, 1);
    // Compared in 64 bits, so that a very large unsigned value stays large instead of turning
    // negative. Only the drawing is limited, the block keeps its values: with a strip of places 16
    // to 39, a service from 50 to 60 is drawn on place 39 alone.
    const int32_t debut = int32_t(std::clamp<int64_t>(s.Debut, d, d + vues - 1));
    const int32_t fin = int32_t(std::clamp<int64_t>(s.Fin, debut + 1, d + vues));
    // The bar starts one pixel after its boundary and is one pixel short of whole places, so x
    // plus width falls exactly on the end boundary. EcrireService and the drag handlers count on
    // this.
    Service[size_t(k)]->setGeometry(XPlace(debut) + 1, HautRangee(k), (fin - debut) * w - 1, HauteurBarre);
    Service[size_t(k)]->raise();
    LegendeService(k);
}

void TFicheParametreEtablissementDemiPension::LegendeService(int32_t k)
{
    TBarreGlissante* barre = Service[size_t(k)];
    QString texte;
    // A bar of one place is one pixel narrower than a place and gets only its number; from two
    // places on there is room for the ordinal.
    if (barre->width() > LargeurPlace()) {
        texte = k == 0 ? TexteTraduit("FicEtat1er") : QString::number(k + 1) + TexteTraduit("FicEtatEme");
        // pointSize is -1 for a font set in pixels, which would make the estimate below negative
        // and let any text pass.
        const int32_t taille = std::max(barre->font().pointSize(), 1);
        // A rough estimate that takes one point size per character: 12 characters at size 8 need
        // 12 * 8 + 2 = 98, so the bar must be at least 99 pixels wide.
        if (int32_t(texte.size() + TexteService.size()) * taille + 2 < barre->width())
            texte += TexteService;
    } else {
        texte = QString::number(k + 1);
    }
    barre->SetCaption(texte);
}

void TFicheParametreEtablissementDemiPension::MontrerService(int32_t k, bool actif, TColor couleurLigne)
{
    const bool consultation = ::ModeConsultation();
    Demipension[size_t(k)]->SetColor(actif ? couleurLigne : clSilver);
    Service[size_t(k)]->SetColor(actif ? CouleurBarreActive : clSilver);
    PeignesServices[size_t(k)]->SetColor(actif ? clTeal : clSilver);
    BoutonDemip[size_t(k)]->SetBevelOuter(actif ? TBevelCut::bvLowered : TBevelCut::bvRaised);
    BoutonCDemip[size_t(k)]->SetVert(actif);
    // Depends on the Repartition box, so that box must show its right state before this is called;
    // AfficherDonnees sets it first for that reason.
    Effectif[size_t(k)]->setEnabled(actif && !consultation && Repartition->Checked());
}

void TFicheParametreEtablissementDemiPension::AfficherDonnees()
{
    TypeInfosBase& infos = InfosBase();
    TypeMiJournee& bloc = infos.MiJournee;
    const bool consultation = ::ModeConsultation();
    // Set before the bars are placed, because LegendeService appends it to their captions.
    TexteService = QStringLiteral(" ") + TexteTraduit("FicEtatServiceDemipension");
    for (int32_t k = 0; k < 4; ++k)
        Service[size_t(k)]->SetCaption(QString::number(k + 1) + TexteService);

    for (TQxSkinCheckBox* cas : CasesJours)
        cas->setEnabled(bloc.AvecDemiPension && !consultation);
    DemiPension->CocherSansNotification(bloc.AvecDemiPension);
    Repartition->setEnabled(bloc.AvecDemiPension);
    Repartition->CocherSansNotification(bloc.AvecMaximaDP);
    CBEquilibrerServices->setEnabled(bloc.AvecDemiPension);
    CBEquilibrerServices->CocherSansNotification(infos.EquilibrerServicesDP);
    CBEquilibrerServices->setVisible(!Repartition->Checked());

    PageDPAffichee = true;
    // Runs before anything is placed, as the cursors and bars below are drawn from the block it
    // works on.
    EtendreMiJourneeAuxServices();

    PlacerCurseurs();
    for (int32_t k = 0; k < 4; ++k) {
        const ServiceDP& s = bloc.ServicesDP[size_t(k)];
        PlacerService(k);
        Effectif[size_t(k)]->setText(QString::number(s.MaximumClasses));
        MontrerService(k, s.Actif && bloc.AvecDemiPension, CouleurVertArgent);
    }
    if (bloc.AvecDemiPension && !bloc.AvecMaximaDP)
        for (QLineEdit* saisie : Effectif)
            saisie->setEnabled(false);
}

void TFicheParametreEtablissementDemiPension::AfficherNombreServices()
{
    const TypeMiJournee& bloc = Bloc();
    QString texte = TexteTraduit("FicEtatStrDemiPension");
    if (bloc.AvecDemiPension) {
        // Counts the active services; with none active the text is the same as when the half-board
        // is off.
        int32_t n = 0;
        for (const ServiceDP& s : bloc.ServicesDP)
            n += s.Actif ? 1 : 0;
        if (n > 1)
            texte = QString::number(n) + TexteTraduit("FicEtatNBDemisPensionActives");
        else if (n == 1)
            texte = QStringLiteral("1") + TexteTraduit("FicEtatNBDemiPensionActivee");
    }
    VokPanel7->setText(texte);
    VokPanel7->adjustSize();
}

void TFicheParametreEtablissementDemiPension::ApresModification()
{
    RafraichissementDPEnAttente = true;
    Modifiee = true;
    RafraichirApresModificationDP(false);
}

void TFicheParametreEtablissementDemiPension::DemiPensionClick()
{
    if (InitialisationParametresEnCours)
        return;
    TypeMiJournee& bloc = Bloc();
    const bool coche = DemiPension->Checked();
    Modifiee = bloc.AvecDemiPension != coche;
    for (TQxSkinCheckBox* cas : CasesJours)
        cas->setEnabled(coche);
    Repartition->setEnabled(coche);
    CBEquilibrerServices->setEnabled(coche);
    bloc.AvecDemiPension = coche;
    if (coche) {
        if (Repartition->Checked()) {
            // Written before AfficherDonnees, which sets the Repartition box from this field;
            // otherwise the user's tick would be lost.
            bloc.AvecMaximaDP = true;
            CBEquilibrerServices->hide();
        }
        bloc.ServicesDP[0].Actif = true;
        MontrerService(0, true, CouleurVertArgent);
        // Turning the half-board off here does not clear the Actif flags, so turning it on again
        // brings back the services that were in use, up to the first inactive one.
        for (int32_t k = 1; k < 4 && bloc.ServicesDP[size_t(k)].Actif; ++k)
            MontrerService(k, true, CouleurVertArgent);
    } else {
        for (int32_t k = 0; k < 4; ++k)
            MontrerService(k, false, clSilver);
    }
    AfficherDonnees();
    RafraichissementDPEnAttente = true;
    RafraichirApresModificationDP(false);
    AfficherNombreServices();
}

void TFicheParametreEtablissementDemiPension::BoutonCDemipMouseDown(int32_t k)
{
    if (::ModeConsultation() || k < 0 || k > 3)
        return;
    TypeMiJournee& bloc = Bloc();
    ServiceDP& s = bloc.ServicesDP[size_t(k)];
    if (k == 0) {
        if (!s.Actif) {
            s.Actif = true;
            MontrerService(0, true, clTeal);
            DemiPension->SetChecked(true);
            Repartition->SetChecked(false);
        } else {
            // The first service carries the others: switching it off ends them all and the
            // half-board with them.
            for (int32_t j = 0; j < 4; ++j) {
                bloc.ServicesDP[size_t(j)].Actif = false;
                MontrerService(j, false, clSilver);
            }
            DemiPension->SetChecked(false);
            Repartition->SetChecked(false);
        }
    } else if (!s.Actif) {
        // Services are used in order: one starts only after the one before it.
        if (bloc.ServicesDP[size_t(k - 1)].Actif) {
            s.Actif = true;
            MontrerService(k, true, clTeal);
        }
    } else {
        // Keeps the active services an unbroken run from the first: with 1 to 3 active, a click on
        // 2 leaves only 1.
        for (int32_t j = k; j < 4; ++j) {
            bloc.ServicesDP[size_t(j)].Actif = false;
            MontrerService(j, false, clSilver);
        }
    }
    ApresModification();
    AfficherNombreServices();
}

void TFicheParametreEtablissementDemiPension::RepartitionClick()
{
    if (InitialisationParametresEnCours)
        return;
    TypeMiJournee& bloc = Bloc();
    // Kept so that a click that ends in the same state does not mark the base as modified.
    const bool avant = bloc.AvecMaximaDP;
    if (Repartition->Checked() && bloc.AvecDemiPension) {
        bloc.AvecMaximaDP = true;
        for (int32_t k = 0; k < 4; ++k)
            Effectif[size_t(k)]->setEnabled(bloc.ServicesDP[size_t(k)].Actif && !::ModeConsultation());
        CBEquilibrerServices->hide();
    } else {
        bloc.AvecMaximaDP = false;
        CBEquilibrerServices->show();
        for (QLineEdit* saisie : Effectif)
            saisie->setEnabled(false);
    }
    // Stored in the base: the base must be saved with it.
    if (bloc.AvecMaximaDP != avant)
        MarquerBaseModifiee();
}

void TFicheParametreEtablissementDemiPension::CBEquilibrerServicesClick()
{
    if (InitialisationParametresEnCours)
        return;
    bool& equilibrer = InfosBase().EquilibrerServicesDP;
    if (equilibrer == CBEquilibrerServices->Checked())
        return;
    equilibrer = CBEquilibrerServices->Checked();
    MarquerBaseModifiee();
}

void TFicheParametreEtablissementDemiPension::SaisieEffectifExit(int32_t k)
{
    if (k < 0 || k > 3)
        return;
    uint32_t& maximum = Bloc().ServicesDP[size_t(k)].MaximumClasses;
    uint32_t valeur = 0;
    // Anything but one to three digits leaves the maximum as it was, shown again.
    if (LireMaximum(Effectif[size_t(k)]->text(), valeur) && valeur != maximum) {
        maximum = valeur;
        MarquerBaseModifiee();
    }
    // Also tidies an accepted entry: "012" is read as 12 and shown as 12.
    Effectif[size_t(k)]->setText(QString::number(maximum));
}

void TFicheParametreEtablissementDemiPension::JoursDemiPensionClick(int32_t jour)
{
    // Bounded by the boxes that exist, which also keeps the index valid for JoursDemiPension.
    if (InitialisationParametresEnCours || jour < 0 || size_t(jour) >= CasesJours.size())
        return;
    TQxSkinCheckBox* cas = CasesJours[size_t(jour)];
    const bool coche = cas->Checked();
    InfosBase().JoursDemiPension[size_t(jour)] = coche;
    QFont police = cas->font();
    police.setBold(coche);
    cas->setFont(police);
    cas->SetCouleurPolice(coche ? clBlack : CouleurGrisJour);
    MarquerBaseModifiee();
}

void TFicheParametreEtablissementDemiPension::EcrireService(int32_t k)
{
    const TBarreGlissante* barre = Service[size_t(k)];
    const int32_t w = LargeurPlace();
    const int32_t b = Bord();
    const int32_t d = PremierePlaceFinMatin;
    ServiceDP& s = Bloc().ServicesDP[size_t(k)];
    // The division drops the extra pixel at the start of the bar. With a border of 44, 20 pixels a
    // place and a strip starting at 16, a bar at 85 that is 59 wide gives 16 + 41 / 20 = 18 and 16
    // + 101 / 20 = 21, three places. The floor of 0 comes before the cast, where a negative value
    // would wrap to a huge one.
    s.Debut = uint32_t(std::max(d + (barre->x() - b) / w, 0));
    s.Fin = uint32_t(std::max(d + (barre->x() + barre->width() - b + 1) / w, int32_t(s.Debut) + 1));
}

void TFicheParametreEtablissementDemiPension::CurseurDP1MouseMove(int32_t gauche)
{
    const int32_t w = LargeurPlace();
    const int32_t b = Bord();
    const int32_t largeur = CurseurDP1->width();
    // Keeps at least one place free before the second cursor. The left limit is applied last and
    // wins if the two conflict.
    gauche = std::max(std::min(gauche, CurseurDP2->x() - largeur - w + 3), b - largeur + 4);
    CurseurDP1->move(gauche, CurseurDP1->y());
    for (TVokPanel* marque : CurseurGauche)
        marque->move(gauche + largeur - 4, marque->y());
    // A bar that starts before the cursor is pushed after it, one place wide at least, short of cursor 2.
    const int32_t debut = gauche + largeur - 3 + 1;
    for (int32_t k = 0; k < 4; ++k) {
        TBarreGlissante* barre = Service[size_t(k)];
        if (barre->x() >= debut)
            continue;
        // The bar keeps its right end unless too little is left. With 20 pixels a place, the start
        // at 125 and a bar ending at 104, the end becomes 125 + 19 = 144, exactly one place.
        const int32_t droite = std::min(std::max(barre->x() + barre->width(), debut + w - 1), CurseurDP2->x());
        barre->setGeometry(debut, barre->y(), std::max(droite - debut, w - 1), barre->height());
        // Written during the drag while the cursor still stands between two boundaries, so the
        // place is rounded down. ContenirServices corrects it on release.
        EcrireService(k);
        LegendeService(k);
    }
}

void TFicheParametreEtablissementDemiPension::CurseurDP1MouseUp()
{
    const int32_t w = LargeurPlace();
    const int32_t b = Bord();
    const int32_t largeur = CurseurDP1->width();
    // Adding half a place rounds to the nearest boundary: at 20 pixels a place, 53 pixels from the
    // border gives 63 / 20 = 3, and 49 gives 59 / 20 = 2.
    const int32_t n = std::max((CurseurDP1->x() + largeur - 3 - b + w / 2) / w, 0);
    CurseurDP1->move(b + n * w - largeur + 3, CurseurDP1->y());
    const int32_t marque = CurseurDP1->x() + largeur - 4;
    for (TVokPanel* m : CurseurGauche)
        m->move(marque, m->y());
    TypeMiJournee& bloc = Bloc();
    // The marker lies one pixel before the boundary, hence the + 1: on boundary 3 it is 59 pixels
    // from the border, and 59 / 20 + 1 = 3. On boundary 0 it lies before the border and the first
    // place is taken directly.
    bloc.DebutMiJournee = uint32_t(marque > b ? PremierePlaceFinMatin + (marque - b) / w + 1 : PremierePlaceFinMatin);
    // Must follow the new bound, because it fits the services into the block's range, and precede
    // the refresh, which should see them already fitted.
    ContenirServices();
    ApresModification();
}

void TFicheParametreEtablissementDemiPension::CurseurDP2MouseMove(int32_t gauche)
{
    const int32_t w = LargeurPlace();
    const int32_t b = Bord();
    // The right limit stops 3 pixels short of the strip's end, and rounding on release still
    // reaches it: for 24 places of 20 pixels, (477 + 10) / 20 = 24.
    gauche = std::min(std::max(gauche, CurseurDP1->x() + CurseurDP1->width() + w - 3), b + Demipension[0]->width() - 4);
    CurseurDP2->move(gauche, CurseurDP2->y());
    for (TVokPanel* marque : CurseurDroit)
        marque->move(gauche, marque->y());
    // A bar that ends after the cursor is cut back before it, one place wide at least.
    for (int32_t k = 0; k < 4; ++k) {
        TBarreGlissante* barre = Service[size_t(k)];
        if (barre->x() + barre->width() <= gauche)
            continue;
        // A bar lying wholly after the cursor is brought back to the last place before it: with
        // the cursor at 100 and 20 pixels a place, a bar at 125 goes to 81, 19 wide.
        const int32_t x = std::min(barre->x(), gauche - w + 1);
        barre->setGeometry(x, barre->y(), std::max(gauche - x, w - 1), barre->height());
        EcrireService(k);
        LegendeService(k);
    }
}

void TFicheParametreEtablissementDemiPension::CurseurDP2MouseUp()
{
    const int32_t w = LargeurPlace();
    const int32_t b = Bord();
    const int32_t n = std::max((CurseurDP2->x() - b + w / 2) / w, 0);
    CurseurDP2->move(b + n * w, CurseurDP2->y());
    for (TVokPanel* m : CurseurDroit)
        m->move(CurseurDP2->x(), m->y());
    Bloc().DebutApresMidi = uint32_t(PremierePlaceFinMatin + (CurseurDP2->x() - b) / w);
    ContenirServices();
    ApresModification();
}

void TFicheParametreEtablissementDemiPension::ContenirServices()
{
    TypeMiJournee& bloc = Bloc();
    const uint32_t m = bloc.DebutMiJournee;
    // At least one place after the start, even if the block holds the two bounds equal or
    // reversed; std::clamp requires its lower limit not to exceed the upper one.
    const uint32_t a = std::max(bloc.DebutApresMidi, m + 1);
    for (int32_t k = 0; k < 4; ++k) {
        ServiceDP& s = bloc.ServicesDP[size_t(k)];
        // Debut comes first because Fin is limited from it, so a service keeps at least one place.
        // In a range from 10 to 16, a service from 4 to 8 becomes 10 to 11, and one from 18 to 20
        // becomes 15 to 16.
        s.Debut = std::clamp(s.Debut, m, a - 1);
        s.Fin = std::clamp(s.Fin, s.Debut + 1, a);
        PlacerService(k);
    }
}

// On a bar too narrow for two separate edges the left one is taken, being tested first.
bool TFicheParametreEtablissementDemiPension::ServiceMouseDown(int32_t k, int32_t x)
{
    const TBarreGlissante* barre = Service[size_t(k)];
    if (!barre->isEnabled())
        return false;
    // Only an edge is taken: a bar is resized, never moved whole.
    if (x <= 4)
        FBordTire = 1;
    else if (x >= barre->width() - 5)
        FBordTire = 2;
    else
        return false;
    // From here on the bar's moves go to ServiceMouseMove instead of only changing the pointer.
    FServiceTire = k;
    return true;
}

// Moves pixels only; unlike the cursor drags, it leaves the block untouched until ServiceMouseUp.
void TFicheParametreEtablissementDemiPension::ServiceMouseMove(int32_t k, int32_t xPanneau)
{
    if (FServiceTire != k)
        return;
    TBarreGlissante* barre = Service[size_t(k)];
    const int32_t w = LargeurPlace();
    const int32_t debut = CurseurDP1->x() + CurseurDP1->width() - 3 + 1;
    const int32_t fin = CurseurDP2->x();
    const int32_t droite = barre->x() + barre->width();
    if (FBordTire == 1) {
        // The right end stays fixed: the left edge stops one place before it and cannot pass the
        // first cursor.
        const int32_t gauche = std::max(std::min(xPanneau, droite - (w - 1)), debut);
        barre->setGeometry(gauche, barre->y(), droite - gauche, barre->height());
    } else {
        // The left end stays fixed here, and the right one stops at the second cursor or when the
        // bar is down to one place.
        const int32_t largeur = std::min(std::max(xPanneau - barre->x(), w - 1), fin - barre->x());
        barre->resize(std::max(largeur, w - 1), barre->height());
    }
    LegendeService(k);
}

void TFicheParametreEtablissementDemiPension::ServiceMouseUp(int32_t k)
{
    if (FServiceTire != k)
        return;
    // Cleared first, so a further release without a new press does nothing. FBordTire is still
    // needed below and is reset only afterwards.
    FServiceTire = -1;
    TBarreGlissante* barre = Service[size_t(k)];
    const int32_t w = LargeurPlace();
    const int32_t b = Bord();
    int32_t gauche = barre->x();
    int32_t droite = barre->x() + barre->width() + 1;
    // The dragged edge on the nearest boundary, the bar a whole number of places minus one pixel.
    if (FBordTire == 1)
        gauche = b + ((gauche - 1 - b + w / 2) / w) * w + 1;
    else
        droite = b + ((droite - b + w / 2) / w) * w;
    // With a border of 44 and 20 pixels a place, a bar at 85 whose right edge is dropped at 135
    // has droite 136, rounded to 44 + 102 / 20 * 20 = 144. That makes (144 - 85 + 1) / 20 = 3
    // places and a width of 59.
    const int32_t places = std::max((droite - gauche + 1) / w, 1);
    // Held between the markers of the range.
    const int32_t min = XPlace(int32_t(Bloc().DebutMiJournee)) + 1;
    const int32_t max = XPlace(int32_t(Bloc().DebutApresMidi));
    gauche = std::max(std::min(gauche, max - places * w + 1), min);
    barre->setGeometry(gauche, barre->y(), std::min(places * w - 1, std::max(max - gauche, w - 1)), barre->height());
    FBordTire = 0;
    // The block is written from the snapped bar, then the bar is redrawn from the block, so both
    // agree before the refresh runs.
    EcrireService(k);
    PlacerService(k);
    ApresModification();
}
