/*
 * Runs the panel that chooses dates, time slots and sort order for the printed state of course
 * starts, and turns those choices into lines and cells. Montrer fills the controls once, at the
 * first display; their handlers then write to the form's fields, to FDates and to the shared slot
 * range. PreparerLignes has ConstruireLignes fill FLignes day by day, LireLigne points FCourante
 * at one line, and the routines set up by DefinirColonnes draw it. FCourante points into FLignes,
 * so it is cleared whenever the vector is emptied. The slot range is static and outlives the form,
 * while the sort, the last column's title and the page choice are saved as options.
 */
#include "printing/lists/ui/FicImpEtatDebutCours.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Patience.h"
#include "framework/files/Proprietes.h"
#include "framework/services/QxConstantes.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinTri.h"
#include "lists/ui/FicheEtatDebutCours.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/records/JoursOuvres.h"
#include "printing/lists/PaginationListe.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/QxSkinImprimante.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace fic_imp_etat_debut_cours {

namespace T = TypeLigneDebutCours;
namespace F = FormatTexteBande;
// Identifies the last column next to the ColonneEtatDebutCours values, so it must differ from all
// of them. It has no case of its own in DessinerCellule's text choice and takes the default there.
constexpr int32_t ColonneDerniere = 4;
// Longest title of the last column, in characters; applied both to the stored title and to what is
// typed.
constexpr int32_t LongueurRubrique = 30;

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpEtatDebutCoursBarTitreFenetre";
    p.CleTitrePage = "FicImpEtatDebutCoursTitre";
    p.AvecOptions = false;
    p.LignesDisposees = true;
    // The same minimum is checked again in ConstruireLignes; the two must agree.
    p.LignesMinimum = LignesMinimumEtatDebutCours;
    p.CoeffHauteurLigne = 1.2;
    p.Largeur = 553;
    p.Hauteur = 520;
    return p;
}

// Fills a temporary teacher content for the given source, takes the count, then frees the content:
// n must be read before the release.
uint32_t NombreProfesseurs(uint8_t source)
{
    TypeContenuListeProfesseurs contenu;
    RemplirContenuListeProfesseurs(contenu, EtatTriListes().TriProfesseursImpression, source);
    const uint32_t n = NombreLignesProfesseurs(contenu);
    LibererContenuListeProfesseurs(contenu);
    return n;
}

// Any site mode other than 0 counts as several sites, which adds the site column and is passed on
// when the list is built.
bool PlusieursSites() { return InfosBase().ParametresSites.ModeSites != 0; }
// Slots count from 0: a day of 10 places ends at slot 9. With 0 places the result is 0 and not -1,
// so the clamps and loops that use it keep a valid upper bound.
int32_t DernierCreneauDuJour() { return std::max<int32_t>(0, InfosBase().NombrePlacesParJour - 1); }

// The step and site lines' colours: the third and first of the named colours of the displays' skin
// (light, then dark), the list's default set while there is no skin.
TColor CouleurSkin(size_t indice)
{
    TJeuxCouleurs jeu = TQxSkinListe::JeuCouleursListeParDefaut();
    if (const auto& skin = CrochetsDeLApplicationTarvesk().JeuxCouleursDuSkin)
        skin(0, jeu);
    return jeu.Couleurs[indice];
}
// Index counted from 0 in the colour set, like the one below. The skin is asked again at each
// call, so a change of skin shows at the next drawing.
TColor CouleurCreneau() { return CouleurSkin(2); }
TColor CouleurSite() { return CouleurSkin(5); }

// The frames' edges inside the form's frame, which the panel places 5 pixels from the window's left.
constexpr int32_t GaucheCadres = 15 - 5, DroiteCadres = 530 - 5;

// The label gets its text and size later, in Montrer; its parent owns it.
QLabel* Etiquette(QWidget* parent, int32_t x, int32_t y)
{
    auto* l = new QLabel(parent);
    l->move(x, y);
    return l;
}

} // namespace fic_imp_etat_debut_cours
namespace fiedc = fic_imp_etat_debut_cours;

// One range for the whole run of the program, created at the first call: the slots chosen in one
// form are found again by the next.
TCreneauxImpEtatDebutCours& CreneauxImpEtatDebutCours()
{
    static TCreneauxImpEtatDebutCours creneaux;
    return creneaux;
}

// Creates the controls without captions or values, which Montrer supplies at the first display.
// Aujourdhui is held as a function, so the day is asked for when it is needed and not when the
// form is built.
TFicheImpEtatDebutCours::TFicheImpEtatDebutCours(QWidget* owner)
    : TFicheImpListe(fiedc::Parametres(), owner), Aujourdhui([] { return Today(); })
{
    FCadre = new QWidget(this);
    FCadre->setObjectName(QStringLiteral("CadreEtatDebutCours"));
    FCadre->resize(530, 146);
    FCadre->hide();

    FGroupBoxTri = new TQxSkinGroupBox(FCadre);
    FGroupBoxTri->setObjectName(QStringLiteral("GroupBoxTri"));
    // 15 pixels from the window's left (the frame starts 5 in), the dates to the right up to 530.
    FGroupBoxTri->setGeometry(fiedc::GaucheCadres, 0, 160, 62);
    FTriSalle = new TQxSkinRadioButton(FGroupBoxTri);
    FTriSalle->setObjectName(QStringLiteral("TriParSalle"));
    FTriSalle->setGeometry(10, 18, 145, 17);
    FTriProf = new TQxSkinRadioButton(FGroupBoxTri);
    FTriProf->setObjectName(QStringLiteral("TriParProf"));
    FTriProf->setGeometry(10, 38, 145, 17);
    // The two buttons are kept opposite by hand. The other button is set before TriParSalleClick,
    // which reads FTriSalle alone; in the handler below, the reverse order would store the old
    // choice.
    FTriSalle->OnClick = [this](QObject*) {
        FTriProf->SetChecked(!FTriSalle->Checked());
        TriParSalleClick();
    };
    FTriProf->OnClick = [this](QObject*) {
        FTriSalle->SetChecked(!FTriProf->Checked());
        TriParSalleClick();
    };

    FGroupBoxDate = new TQxSkinGroupBox(FCadre);
    FGroupBoxDate->setObjectName(QStringLiteral("GroupBoxDate"));
    // QRect's right edge is inclusive, so + 1 gives the true end of the box and 5 is the gap: 10 +
    // 160 + 5 = 175. The date box then takes what is left up to 525, that is 350 pixels.
    const int32_t gaucheDate = FGroupBoxTri->geometry().right() + 1 + 5;
    FGroupBoxDate->setGeometry(gaucheDate, 0, fiedc::DroiteCadres - gaucheDate, 62);
    FLabelDu = fiedc::Etiquette(FGroupBoxDate, 10, 20);
    FLabelAu = fiedc::Etiquette(FGroupBoxDate, 10, 40);
    FDateDu = new TQxbsSkinDateEdit(FGroupBoxDate);
    FDateDu->setObjectName(QStringLiteral("DateDu"));
    FDateDu->setGeometry(35, 16, 100, 20);
    FDateAu = new TQxbsSkinDateEdit(FGroupBoxDate);
    FDateAu->setObjectName(QStringLiteral("DateAu"));
    FDateAu->setGeometry(35, 38, 100, 20);
    FLabelEntre = fiedc::Etiquette(FGroupBoxDate, 150, 20);
    FLabelEt = fiedc::Etiquette(FGroupBoxDate, 150, 40);
    FComboDebut = new TQxbsSkinComboBox(FGroupBoxDate);
    FComboDebut->setObjectName(QStringLiteral("ComboDebut"));
    FComboDebut->setGeometry(200, 16, 90, 20);
    FComboFin = new TQxbsSkinComboBox(FGroupBoxDate);
    FComboFin->setObjectName(QStringLiteral("ComboFin"));
    FComboFin->setGeometry(200, 38, 90, 20);
    // FRemplissage tells changes made by the form from those of the user. A date of 0, an empty
    // field, is ignored, so the last valid date stays in force.
    FDateDu->OnChange = [this](QObject*) {
        if (!FRemplissage && FDateDu->Date() != 0)
            FixerPremiereDate(FDateDu->Date());
    };
    FDateAu->OnChange = [this](QObject*) {
        if (!FRemplissage && FDateAu->Date() != 0)
            FixerDerniereDate(FDateAu->Date());
    };
    // A combo box signals index changes while it is cleared and filled. Without the flag,
    // RemplirCombos would set off this handler, store half-filled values and start itself again.
    connect(FComboDebut, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!FRemplissage)
            ComboDebutChange();
    });
    connect(FComboFin, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!FRemplissage)
            ComboFinChange();
    });

    FGroupBoxRubrique = new TQxSkinGroupBox(FCadre);
    FGroupBoxRubrique->setObjectName(QStringLiteral("GroupBoxRubrique"));
    FGroupBoxRubrique->setGeometry(fiedc::GaucheCadres, 66, fiedc::DroiteCadres - fiedc::GaucheCadres, 40);
    FLabelRubrique = fiedc::Etiquette(FGroupBoxRubrique, 10, 18);
    FMemo = new TQxSkinMemo(FGroupBoxRubrique);
    FMemo->setObjectName(QStringLiteral("MemoRubrique"));
    FMemo->setGeometry(160, 15, 340, 20);
    // No wrapping and no scroll bar: the memo serves as a one-line field, and the handler below
    // removes line breaks.
    FMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(FMemo, &QPlainTextEdit::textChanged, this, [this] {
        QString texte = FMemo->toPlainText();
        texte.remove(QLatin1Char('\n'));
        // The text is put back just when it had to be changed, since rewriting it moves the
        // cursor. Typing a line break inside AB gives AB again, with the cursor at the end.
        if (texte.size() > fiedc::LongueurRubrique || texte != FMemo->toPlainText()) {
            texte.truncate(fiedc::LongueurRubrique);
            // Keeps the rewriting from calling this same handler again; the title is stored after
            // the block, from the corrected text.
            const QSignalBlocker bloque(FMemo);
            FMemo->setPlainText(texte);
            FMemo->moveCursor(QTextCursor::End);
        }
        FTitreRubrique = texte.toStdString();
    });

    FGroupBoxDisposition = new TQxSkinGroupBox(FCadre);
    FGroupBoxDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
    FGroupBoxDisposition->setGeometry(fiedc::GaucheCadres, 110, fiedc::DroiteCadres - fiedc::GaucheCadres, 36);
    FCheckPas = new TQxSkinCheckBox(FGroupBoxDisposition);
    FCheckPas->setObjectName(QStringLiteral("CheckBoxUnPasHoraireParPage"));
    FCheckPas->setGeometry(10, 15, 500, 17);
    FCheckPas->OnClick = [this](QObject*) { CheckBoxUnPasHoraireParPageClick(); };
}

TFicheImpEtatDebutCours::~TFicheImpEtatDebutCours() = default;

void TFicheImpEtatDebutCours::showEvent(QShowEvent* evenement)
{
    // The base goes first, then the panel is filled. Later displays come through here too, and
    // Montrer stops at its own test.
    TFicheImpListe::showEvent(evenement);
    Montrer();
}

void TFicheImpEtatDebutCours::Montrer()
{
    // One filling per form: showing it again keeps the choices made since. The flag also allows
    // EnregistrerOptions to write.
    if (FOptionsLues)
        return;
    FOptionsLues = true;
    const TProprietes& p = ProprietesOptions();
    FTriParSalle = p.LireBooleen("TriParSalleImp", true);
    FTitreRubrique = p.LireChaine("TitreRubriqueImp", TraduireCle("FicImpEtatDebutCoursRubrique"));
    // The size counts UTF-8 bytes while left counts characters. A title of 25 characters, 7 of
    // them accented on two bytes, is 32 bytes long: it enters here, but left(30) returns it whole.
    // Cutting the bytes directly could split a character.
    if (FTitreRubrique.size() > size_t(fiedc::LongueurRubrique))
        FTitreRubrique = QString::fromStdString(FTitreRubrique).left(fiedc::LongueurRubrique).toStdString();
    FUnPasParPage = p.LireBooleen("UnPasHoraireParPage", false);

    FGroupBoxTri->SetCaption(QStringLiteral(" ") + TexteTraduit("FicImpEtatDebutCoursTrier") + QStringLiteral(" "));
    FTriSalle->SetCaption(TexteTraduit("FicImpEtatDebutCoursParSalle"));
    FTriProf->SetCaption(TexteTraduit("FicImpEtatDebutCoursParProf"));
    FGroupBoxDate->SetCaption(QStringLiteral(" ") + TexteTraduit("FicImpEtatDebutCoursChoixDesDatesAImprimer") +
                              QStringLiteral(" "));
    FLabelDu->setText(TexteTraduit("FicImpEtatDebutCoursDU"));
    FLabelAu->setText(TexteTraduit("FicImpEtatDebutCoursAU"));
    FLabelEntre->setText(TexteTraduit("FicImpEtatDebutCoursEntre"));
    FLabelEt->setText(TexteTraduit("FicImpEtatDebutCoursEt"));
    // The labels were created empty, so each is resized once its text is known.
    for (QLabel* l : {FLabelDu, FLabelAu, FLabelEntre, FLabelEt})
        l->adjustSize();
    FGroupBoxRubrique->SetCaption(QStringLiteral(" ") + TexteTraduit("FicImpEtatDebutCoursChoixDUneRubrique") +
                                  QStringLiteral(" "));
    FLabelRubrique->setText(TexteTraduit("FicImpEtatDebutCoursTitreDerniereColonne"));
    FLabelRubrique->adjustSize();
    FGroupBoxDisposition->SetCaption(QStringLiteral(" ") + TexteTraduit("WinImpressionDisposition") +
                                     QStringLiteral(" "));
    FCheckPas->SetCaption(TexteTraduit("FicImpEtatDebutCoursSautDePagePasHoraire"));

    FTriSalle->SetChecked(FTriParSalle);
    FTriProf->SetChecked(!FTriParSalle);
    FCheckPas->SetChecked(FUnPasParPage);
    {
        // FTitreRubrique already holds this text; blocking the signal spares a pass through the
        // typing handler.
        const QSignalBlocker bloque(FMemo);
        FMemo->setPlainText(QString::fromStdString(FTitreRubrique));
    }

    // From the start state display, the print is that of every teacher: the other choices are closed.
    if (FicheEtatDebutCours() != nullptr) {
        TQxSkinImprimante& panneau = *Imprimante();
        panneau.RadioSelection->setEnabled(false);
        panneau.RadioExtraction->setEnabled(false);
        panneau.SetRessourceSelection(false);
        panneau.SetRessourceExtraction(false);
        panneau.SetRessourceTout(true);
    }

    // The day the start state display shows, else today (the school year's last day once it is over).
    double jour = std::floor(Aujourdhui ? Aujourdhui() : Today());
    if (FicheEtatDebutCours() != nullptr && ContenuEtatDebutCours().Date() != 0)
        jour = ContenuEtatDebutCours().Date();
    else if (jour > std::floor(DerniereDate()))
        jour = std::floor(DerniereDate());
    // Both fields are limited to the school year before any date is shown in them.
    for (TQxbsSkinDateEdit* e : {FDateDu, FDateAu}) {
        e->SetMinDate(PremiereDate());
        e->SetMaxDate(DerniereDate());
    }
    // The range is emptied first so that earlier dates play no part, then both ends get the same
    // day: the form opens on a single day.
    FDates.Derniere = FDates.Premiere = 0;
    FDates.FixerDerniere(jour);
    FDates.FixerPremiere(jour);
    AfficherDates();

    TCreneauxImpEtatDebutCours& c = CreneauxImpEtatDebutCours();
    // The shared range may come from an earlier form or hold negative values, so it is brought
    // back within the day. With a last slot of 9, a range of 8 to 12 becomes 8 to 9, and one of 12
    // to 14 becomes the whole day, 0 to 9.
    const int32_t fin = fiedc::DernierCreneauDuJour();
    if (c.Premier < 0 || c.Premier > fin)
        c.Premier = 0;
    if (c.Dernier < 0 || c.Dernier > fin)
        c.Dernier = fin;
    // Each end was corrected on its own; this keeps the last slot from coming before the first,
    // which RemplirCombos needs for its indexes.
    c.Dernier = std::max(c.Dernier, c.Premier);
    RemplirCombos();
    Redisposer();
}

void TFicheImpEtatDebutCours::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    // Each count fills and frees its own teacher content, one for each source.
    selection = int32_t(fiedc::NombreProfesseurs(SourceProfesseurs::Selection));
    extraction = int32_t(fiedc::NombreProfesseurs(SourceProfesseurs::Extraits));
    tout = int32_t(fiedc::NombreProfesseurs(SourceProfesseurs::Tous));
}

// Both fields are rewritten even when one date was entered, so whatever FDates does to the other
// end is seen at once. The flag is raised meanwhile so that the OnChange handlers stay quiet.
void TFicheImpEtatDebutCours::AfficherDates()
{
    FRemplissage = true;
    FDateDu->FixerDateSansEvenement(FDates.Premiere);
    FDateAu->FixerDateSansEvenement(FDates.Derniere);
    FRemplissage = false;
}

// FDates holds the range and the fields just reflect it: a new date goes there first and is then
// shown again from it.
void TFicheImpEtatDebutCours::FixerPremiereDate(double date)
{
    FDates.FixerPremiere(date);
    AfficherDates();
}

void TFicheImpEtatDebutCours::FixerDerniereDate(double date)
{
    FDates.FixerDerniere(date);
    AfficherDates();
}

// Each list is bounded by the other's choice, so an end before the start cannot be picked. With
// first slot 2, last slot 5 and a day ending at 9, the start list offers 0 to 5 with index 2
// chosen, and the end list 2 to 9 with index 3 chosen.
void TFicheImpEtatDebutCours::RemplirCombos()
{
    const TCreneauxImpEtatDebutCours& c = CreneauxImpEtatDebutCours();
    const int32_t fin = fiedc::DernierCreneauDuJour();
    FRemplissage = true;
    FComboDebut->clear();
    for (int32_t s = 0; s <= c.Dernier; ++s)
        FComboDebut->addItem(QString::fromStdString(TexteHoraire(GenreHoraireDebut, s)));
    FComboDebut->setCurrentIndex(c.Premier);
    FComboFin->clear();
    // The end list shows starting times too: the last slot is named by the hour it begins, not by
    // the hour it ends.
    for (int32_t s = c.Premier; s <= fin; ++s)
        FComboFin->addItem(QString::fromStdString(TexteHoraire(GenreHoraireDebut, s)));
    FComboFin->setCurrentIndex(c.Dernier - c.Premier);
    FRemplissage = false;
}

void TFicheImpEtatDebutCours::ComboDebutChange()
{
    TCreneauxImpEtatDebutCours& c = CreneauxImpEtatDebutCours();
    // The start list begins at slot 0, so its index is the slot itself. An index of -1, no choice,
    // is taken as 0.
    c.Premier = std::max(0, FComboDebut->currentIndex());
    c.Dernier = std::max(c.Dernier, c.Premier);
    // The end list begins at the first slot, so it must be rebuilt after each change of start.
    RemplirCombos();
}

void TFicheImpEtatDebutCours::ComboFinChange()
{
    TCreneauxImpEtatDebutCours& c = CreneauxImpEtatDebutCours();
    // The end list begins at the first slot, so its index is an offset: index 3 with a first slot
    // of 2 means slot 5. No choice gives the first slot itself.
    c.Dernier = std::max(0, FComboFin->currentIndex()) + c.Premier;
    RemplirCombos();
}

void TFicheImpEtatDebutCours::TriParSalleClick() { FTriParSalle = FTriSalle->Checked(); }

void TFicheImpEtatDebutCours::CheckBoxUnPasHoraireParPageClick() { FUnPasParPage = FCheckPas->Checked(); }

void TFicheImpEtatDebutCours::EnregistrerOptions()
{
    TFicheImpListe::EnregistrerOptions();
    // Without this test, a form that was not shown would save its initial fields over the stored
    // options. The keys are those Montrer reads; dates and slots are not saved here.
    if (!FOptionsLues)
        return;
    TProprietes& p = ProprietesOptions();
    p.Ajouter("TriParSalleImp", ValeurBooleen(FTriParSalle));
    p.Ajouter("TitreRubriqueImp", ValeurChaine(FTitreRubrique));
    p.Ajouter("UnPasHoraireParPage", ValeurBooleen(FUnPasParPage));
}

// Rebuilds FLignes from the current choices. The member is what the print reads afterwards; the
// result is a copy of it.
std::vector<TLigneDebutCoursImp> TFicheImpEtatDebutCours::ConstruireLignes(uint32_t N)
{
    FLignes.clear();
    // The vector was just emptied, so a pointer kept into it would dangle.
    FCourante = nullptr;
    // On a page too short for the minimum number of lines, FLignes stays empty and PreparerLignes
    // announces 0 lines.
    if (!CapacitePageSuffisante(N, LignesMinimumEtatDebutCours))
        return {};
    const TTextesDebutCours textes = TextesDebutCours(FTitreRubrique);
    const TCreneauxImpEtatDebutCours& c = CreneauxImpEtatDebutCours();
    const int32_t fin = fiedc::DernierCreneauDuJour();
    // The range is checked again because it may not have been through Montrer. A negative last
    // slot means the end of the day, which the clamp alone would turn into slot 0; a negative
    // first slot does become 0.
    const int32_t premier = std::clamp(c.Premier, 0, fin), dernier = std::clamp(c.Dernier < 0 ? fin : c.Dernier, 0, fin);
    for (double date : FDates.Jours()) {
        // FListe is rebuilt for each date, so its rows have to be taken out by RangsDebutCours
        // before the next turn. The first and last slots are the same for all the days.
        FListe.Construire(premier, dernier, ModeEtatDebutCours::SansAnonymes, fiedc::PlusieursSites(), FTriParSalle,
                          date);
        TJourDebutCours jour;
        jour.Titre = NomJourOuvreDeRang(RangJourOuvre(-1, JourSemaineDeDate(date))) + " " + DateToStr(date);
        jour.Rangs = RangsDebutCours(FListe);
        // Days are added one after the other to the same FLignes, with the page's capacity, so the
        // lines already there count in the layout.
        AjouterJourDebutCours(FLignes, N, jour, FUnPasParPage, textes);
    }
    return FLignes;
}

uint32_t TFicheImpEtatDebutCours::PreparerLignes()
{
    // The lines are read from the member and not from the method's result. The building must be
    // over when the size is taken below.
    ExecuterSousPatience(TraduireCle("FicEtatTraitementEnCours"), [this] { ConstruireLignes(Rapport().LignesParPage); });
    return static_cast<uint32_t>(FLignes.size());
}

void TFicheImpEtatDebutCours::LibererLignes()
{
    // The pointer is dropped before the lines it may point into.
    FCourante = nullptr;
    FLignes.clear();
}

void TFicheImpEtatDebutCours::LireLigne(uint32_t numero)
{
    // Line numbers start at 1: number 1 is FLignes[0]. Number 0, or one past the end, gives null,
    // and DessinerCellule then draws nothing. The pointer holds until FLignes is next changed.
    FCourante = numero >= 1 && numero <= FLignes.size() ? &FLignes[numero - 1] : nullptr;
}

void TFicheImpEtatDebutCours::DefinirColonnes(TQRVCLBande& bande)
{
    namespace C = ColonneEtatDebutCours;
    bande.ViderColonnes();
    const bool sites = fiedc::PlusieursSites();
    const double W = Rapport().LargeurImprimable * 10;
    // Widths are shares of the page: time 100, site 150, rooms 200, teacher 300, last column 350,
    // or 1100 in all. Taking off the columns left out keeps the total equal to W: one slot per
    // page and a single site leave 200 + 300 + 350 = 850, the divisor found here.
    const double u = W / (1000 + (FUnPasParPage ? 0 : 100) - (sites ? 0 : 150));
    // The time column is kept with width 0 when each slot has its own page, because its routine is
    // the one that draws the date and no-course lines.
    std::vector<std::pair<double, int32_t>> colonnes{{FUnPasParPage ? 0 : u * 100, C::Heure}};
    // The column sorted on comes before the other, with the site beside the rooms in both cases.
    // Each column carries its identifier, so DessinerCellule does not depend on this order.
    if (FTriParSalle) {
        if (sites)
            colonnes.emplace_back(u * 150, C::Site);
        colonnes.emplace_back(u * 200, C::Salles);
        colonnes.emplace_back(u * 300, C::Professeur);
    } else {
        colonnes.emplace_back(u * 300, C::Professeur);
        colonnes.emplace_back(u * 200, C::Salles);
        if (sites)
            colonnes.emplace_back(u * 150, C::Site);
    }
    colonnes.emplace_back(u * 350, fiedc::ColonneDerniere);
    for (const auto& paire : colonnes) {
        // Copied by value into the routine below, which is called long after this loop has ended.
        const int32_t colonne = paire.second;
        bande.AjouterColonne(0, 255, paire.first,
                             [this, colonne](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat, QPainter& canevas,
                                             QRect& rect) {
                                 if (etat.LigneLue)
                                     DessinerCellule(b, ligne, canevas, rect, colonne);
                             });
    }
}

// Draws one column of the current line, the line's type deciding the look. Some cells are made
// taller than their line and run over the next one.
void TFicheImpEtatDebutCours::DessinerCellule(TQRVCLBande& bande, uint32_t, QPainter& canevas, QRect& rect,
                                             int32_t colonne)
{
    namespace C = ColonneEtatDebutCours;
    namespace T = TypeLigneDebutCours;
    namespace F = FormatTexteBande;
    const TLigneDebutCoursImp* l = FCourante;
    if (l == nullptr || l->Type == T::Blanche)
        return;
    // The last column has a text on heading lines alone, the title typed in the panel; elsewhere
    // its cell is empty.
    const auto texte = [&]() -> std::string {
        switch (colonne) {
        case C::Heure: return l->Heure;
        case C::Site: return l->Site;
        case C::Salles: return l->Salles;
        case C::Professeur: return l->Professeur;
        default: return l->Type == T::Titres ? l->Titre : std::string();
        }
    };
    const uint16_t gauche = F::Gauche | F::CentreVertical | F::LigneSeule;
    const QString point = QStringLiteral(".");
    switch (l->Type) {
    case T::Titres:
        bande.DessinerCellule(canevas, rect, QString::fromStdString(texte()), F::Centre | F::CentreVertical | F::LigneSeule,
                              BorduresBande::Toutes, clSilver, true, false, clBlack, true);
        return;
    case T::Date:
    case T::AucunCours: {
        // A single call, that of the time column, draws the whole strip, which RectColonnes sizes;
        // the other columns must not paint over it.
        if (colonne != C::Heure)
            return;
        // Across the first four columns; the date two lines high, two points larger.
        QRect r = rect;
        bande.RectColonnes(r, 1, 4);
        // Adding one height doubles the cell: from 100 to 119, 20 pixels high, it goes to 139, 40
        // pixels high.
        if (l->Type == T::Date)
            r.setBottom(rect.bottom() + rect.height());
        // Background first, then font, then text: painted later, the background would cover the
        // writing.
        bande.PeindreFond(canevas, r, clWhite, true);
        bande.AppliquerPolice(canevas, l->Type == T::Date ? clBlack : clRed, true, false);
        if (l->Type == T::Date) {
            // The size is raised on the font AppliquerPolice has just set, so this must follow it;
            // a 10-point date prints at 12.
            QFont police = canevas.font();
            police.setPointSizeF(police.pointSizeF() + 2);
            canevas.setFont(police);
        }
        // The date's text is in Titre, while the no-course message travels in Heure, as the line
        // has no time to show.
        TQRVCLBande::EcrireTexte(canevas, r.adjusted(2, 0, -2, 0),
                                 QString::fromStdString(l->Type == T::Date ? l->Titre : l->Heure), gauche, true, point);
        return;
    }
    case T::Cours: {
        QRect r = rect;
        // A course takes two line heights, with the same calculation as the date.
        r.setBottom(rect.bottom() + rect.height());
        const bool heure = colonne == C::Heure;
        // The time cell is drawn with its borders but no text, even if the line carries a time;
        // slot lines are the ones that print it.
        bande.DessinerCellule(canevas, r, QString::fromStdString(heure ? std::string() : texte()), gauche,
                              BorduresBande::Toutes, clWhite, heure, false, clBlack, true);
        return;
    }
    case T::Creneau:
        bande.DessinerCellule(canevas, rect, QString::fromStdString(texte()), gauche, BorduresBande::Toutes,
                              fiedc::CouleurCreneau(), colonne != fiedc::ColonneDerniere, false, clBlack, true);
        return;
    case T::Site:
        // The time cell stays white and empty, so the site's coloured strip begins at the next
        // column.
        if (colonne == C::Heure)
            bande.DessinerCellule(canevas, rect, QString(), gauche, BorduresBande::Toutes, clWhite, false, false,
                                  clBlack, true);
        else
            bande.DessinerCellule(canevas, rect, QString::fromStdString(texte()), gauche, BorduresBande::Toutes,
                                  fiedc::CouleurSite(), colonne != fiedc::ColonneDerniere, false, clBlack, true);
        return;
    // Other types draw nothing.
    default: return;
    }
}
