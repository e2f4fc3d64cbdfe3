// The option tabs of the timetable print window: their controls, the options they show, the choices kept
// until a print and the rules that hide, enable or force them.

#include "printing/timetables/ui/FicImpressionEmploi.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/edits/QxMemo.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/lists/QxSkinTreeControl.h"
#include "controls/dialogs/QxbsColorCtrls.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/gfx/ImagesRessources.h"
#include "framework/base/FormatSettings.h"
#include "framework/files/Proprietes.h"
#include "model/calendar/Periodes.h"
#include "model/records/JoursOuvres.h"
#include "printing/ImpressionRapport.h"
#include "printing/VCLPrint.h"
#include "printing/grids/WinImprimableEmploi.h"
#include "printing/timetables/LegendesFicheEmploi.h"
#include "printing/timetables/ui/ArbresContenuEmploi.h"
#include "printing/timetables/ui/FrameImpressionEmploiImage.h"
#include "printing/timetables/ui/FrameImpressionEmploiPolice.h"
#include "printing/timetables/ui/QxSkinImpressionPrevi.h"
#include "printing/ui/ControlesImpressionSansEvenement.h"
#include "publication/gfx/WinEmailEmploi.h"
#include "publication/ui/FrameImpEnTeteEmail.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "settings/Sites.h"
#include "settings/ui/FicParametresPrincipale.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>

namespace onglets_emploi {

// A control named as the window knows it, captioned from the dictionary.
template <class T>
T* Controle(QWidget* parent, const char* nom, int x, int y, int w, int h, bool html)
{
    // The parent given to the constructor owns the control, so callers keep plain pointers and
    // delete nothing. Geometry is in pixels relative to that parent.
    auto* c = new T(parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setGeometry(x, y, w, h);
    // One name serves as both object name and caption key, so renaming a control here also changes
    // which caption is looked up.
    const QString texte = QString::fromStdString(LegendeFicheEmploi(nom, html));
    // The branch is chosen at compile time because the types do not share one caption call: labels
    // take setText, other captioned controls SetCaption. Memos, edits, combo boxes and plain
    // panels get no text, since it would become their content or has no place to show.
    if constexpr (std::is_base_of_v<QLabel, T>)
        c->setText(texte);
    else if constexpr (!std::is_base_of_v<QPlainTextEdit, T> && !std::is_base_of_v<QLineEdit, T> &&
                       !std::is_base_of_v<QComboBox, T> && !std::is_same_v<T, TQxSkinPanel>)
        c->SetCaption(texte);
    return c;
}

// The plain colour's swatch: a click or a double click asks for the colour.
class TPastilleCouleur : public TQxSkinPanel {
public:
    using TQxSkinPanel::TQxSkinPanel;
    // May stay empty: the mouse handler tests it before the call.
    std::function<void()> Choisir;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // The position is relative to the swatch, so pressing on it and releasing elsewhere
        // cancels the click. Other mouse buttons do nothing.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && Choisir)
            Choisir();
    }
};

// A box that shows a boolean of an option object and sets it at once.
template <class O>
struct TCaseOption {
    const char* Nom;
    // A reference to the window's own pointer: CreerCases stores the new box through it, so the
    // window can reach the box later by its member.
    TQxSkinCheckBox*& Boite;
    // A pointer to member, not to a value: it is combined with the `objet` passed to CreerCases,
    // so one table serves whichever instance is given.
    bool O::*Option;
};

// The boxes one under the other, from y by `pas`; `apres` runs after each change.
template <class O>
void CreerCases(QWidget* parent, std::initializer_list<TCaseOption<O>> cases, int x, int y, int pas, int largeur,
                bool html, O& objet, const std::function<void()>& apres)
{
    for (const TCaseOption<O>& c : cases) {
        c.Boite = Controle<TQxSkinCheckBox>(parent, c.Nom, x, y, largeur, 17, html);
        y += pas;
        TQxSkinCheckBox* boite = c.Boite;
        // The handler copies the box pointer, the member pointer and `apres`, because the list of
        // cases is gone once the creating statement ends. `objet` is held by reference, so it must
        // outlive the boxes.
        boite->OnClick = [boite, option = c.Option, &objet, apres](QObject*) {
            // The option is written before `apres` runs, so a refresh called from there already
            // sees the new value.
            objet.*option = EstCoche(*boite);
            if (apres)
                apres();
        };
    }
}

struct TDispositionGrilles {
    // Copied into NombreGrilleX and NombreGrilleY by ChoisirGrilles; their product is the number
    // of grids on a page, so {2, 3} gives six.
    int32_t X, Y;
    const char* Image;
};
// The buttons' grids and pictures, the portrait name; landscape replaces its first word.
constexpr TDispositionGrilles Grilles[8] = {
    {1, 1, "1VOK"}, {1, 2, "2VOKHorizontal"}, {2, 1, "2VOKVertical"}, {1, 3, "3VOKHorizontal"},
    {3, 1, "3VOKVertical"}, {2, 2, "4VOK"}, {2, 3, "6VOKHorizontal"}, {3, 2, "6VOKVertical"},
};
// The order in which the grid button of the options is looked for.
constexpr size_t OrdreRecherche[8] = {0, 2, 1, 4, 3, 5, 7, 6};

// Returns the changed set and leaves the argument alone, so the caller must assign the result. The
// other members keep their state. The casts are needed because the bit operators work on int.
uint8_t AvecBit(uint8_t ensemble, uint8_t membre, bool present)
{
    return present ? uint8_t(ensemble | BitImp(membre)) : uint8_t(ensemble & ~BitImp(membre));
}

bool ABit(uint8_t ensemble, uint8_t membre) { return (ensemble & BitImp(membre)) != 0; }

// With the decimal separator of the French settings, as the list prints' margins show it.
QString Marge(long double cm)
{
    // QString::number writes a point whatever the locale, hence the replacement: 1.5 becomes
    // "1,50" when the separator is a comma.
    return QString::number(double(cm), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(FormatSettings().DecimalSeparator));
}

// The sides of the printer's page in tenths of a millimetre.
void PageEnDixiemesDeMm(int32_t& largeur, int32_t& hauteur)
{
    // Pixels divided by dots per inch give inches, and an inch is 254 tenths of a millimetre: 4960
    // pixels at 600 dpi give 2099.7, rounded to 2100. A resolution of zero or less would break the
    // division, so that side falls back to its A4 length, 2100 or 2970.
    const TMetriquesImprimante& m = Printer().Metriques();
    largeur = m.ResolutionX > 0 ? int32_t(std::lround(m.LargeurPhysique * 254.0 / m.ResolutionX)) : 2100;
    hauteur = m.ResolutionY > 0 ? int32_t(std::lround(m.HauteurPhysique * 254.0 / m.ResolutionY)) : 2970;
}

} // namespace onglets_emploi


// ---- The controls ----

void TFicheImpressionEmploi::CreerOngletPage(QWidget* page)
{
    const bool h = FParametres.HTML;
    // The handlers below keep a reference to this object, so the report has to outlive the
    // controls of the tab.
    TOptionsRapport& o = FRapport->Options();
    GroupBoxMarges = onglets_emploi::Controle<TQxSkinGroupBox>(page, "GroupBoxMarges", 5, 5, 260, 76, h);
    const struct {
        const char *Label, *Edit;
        int X, Y;
        QLabel*& L;
        TQxbsSkinEdit*& E;
    } marges[] = {{"LabelMargeGauche", "EditMargeGauche", 8, 20, LabelMargeGauche, EditMargeGauche},
                  {"LabelMargeDroite", "EditMargeDroite", 132, 20, LabelMargeDroite, EditMargeDroite},
                  {"LabelMargeHaut", "EditMargeHaut", 8, 48, LabelMargeHaut, EditMargeHaut},
                  {"LabelMargeBas", "EditMargeBas", 132, 48, LabelMargeBas, EditMargeBas}};
    // The table holds references to the window's members, so this loop fills the four labels and
    // the four edits.
    for (const auto& m : marges) {
        m.L = onglets_emploi::Controle<QLabel>(GroupBoxMarges, m.Label, m.X, m.Y + 2, 62, 16, h);
        m.E = onglets_emploi::Controle<TQxbsSkinEdit>(GroupBoxMarges, m.Edit, m.X + 64, m.Y, 50, 20, h);
        // The handler needs the pointer by value: `m` refers to a local table that no longer
        // exists when the signal arrives.
        TQxbsSkinEdit* edit = m.E;
        // editingFinished comes on Enter or on loss of focus, not at each key. EditMargeChange
        // rewrites the four boxes, which would disturb a number still being typed.
        QObject::connect(edit, &QLineEdit::editingFinished, this, [this, edit] { EditMargeChange(edit); });
    }
    GroupBoxEntete = onglets_emploi::Controle<TQxSkinGroupBox>(page, "GroupBoxEntete", 5, 86, 260, 96, h);
    onglets_emploi::CreerCases<TOptionsRapport>(GroupBoxEntete,
                                                {{"CheckBoxEnteteDate", CheckBoxEnteteDate, &TOptionsRapport::AvecDate},
                                                 {"CheckBoxEntetePage", CheckBoxEntetePage, &TOptionsRapport::AvecPage},
                                                 {"CheckBoxEnteteBase", CheckBoxEnteteBase, &TOptionsRapport::AvecBase},
                                                 {"CheckBoxEnteteEtab", CheckBoxEnteteEtab, &TOptionsRapport::AvecEtab}},
                                                8, 18, 19, 240, h, o, [this] { MettreAJourApercu(); });
    LabelPiedDePage = onglets_emploi::Controle<QLabel>(page, "LabelPiedDePage", 275, 8, 460, 16, h);
    QxMemoPied = onglets_emploi::Controle<TQxMemo>(page, "QxMemoPied", 275, 26, 460, 156, h);
    QxMemoPied->NombreMaxLignes = 12;
    QxMemoPied->NombreMaxCaracteresParLigne = 150;
    // The footer is rebuilt from nothing at each change, so removed lines leave no trace in the
    // options. AfficherOptions fills this memo without events, or loading would come back through
    // here.
    QObject::connect(QxMemoPied, &QPlainTextEdit::textChanged, this, [this, &o] {
        o.Pied.clear();
        // An empty text counts as no line at all, whatever the memo's own count says.
        // MettreAJourApercu relies on an empty list to show no footer.
        const int32_t n = QxMemoPied->toPlainText().isEmpty() ? 0 : QxMemoPied->NombreLignes();
        for (int32_t i = 0; i < n; ++i)
            o.Pied.push_back(QxMemoPied->Ligne(i).toStdString());
        MettreAJourApercu();
    });
}

// Builds the content tab around the trees' and font's group boxes, which must already exist. The
// title complements, the comment and the availabilities go straight into the report's options; the
// period and date of the title go into FChoix and wait there until AppliquerOptions.
void TFicheImpressionEmploi::CreerOngletContenu(QWidget* page)
{
    const bool h = FParametres.HTML;
    TOptionsImprimableEmploi& e = FRapport->ImprimableEmploi().OptionsEmploi();
    // The trees' boxes and the font's are the window's own; named here like every control of the tabs.
    GroupBoxInfosCours->setObjectName(QStringLiteral("GroupBoxInfosCours"));
    GroupBoxInfosComplementaires->setObjectName(QStringLiteral("GroupBoxInfosComplementaires"));
    GroupBoxPriorite->setObjectName(QStringLiteral("GroupBoxPriorite"));
    GroupBoxPolice->setObjectName(QStringLiteral("GroupBoxPolice"));
    GroupBoxTitre = onglets_emploi::Controle<TQxSkinGroupBox>(page, "GroupBoxTitre", 5, 5, 245, 100, h);
    // The civility and capacity boxes share the place 8, 18. AdapterOptionsAuGenre shows the first
    // for teachers and students and the second for rooms, so the two are not seen together. A
    // genre that showed both would need another place.
    const struct {
        const char* Nom;
        TQxSkinCheckBox*& Boite;
        uint8_t Membre;
        int X, Y;
    } complements[] = {{"CheckBoxTitreCivilite", CheckBoxTitreCivilite, impTitreAvecCivilite, 8, 18},
                       {"CheckBoxTitrePrenom", CheckBoxTitrePrenom, impTitreAvecPrenom, 85, 18},
                       {"CheckBoxTitreDiscipline", CheckBoxTitreDiscipline, impTitreAvecDiscipline, 160, 18},
                       {"CheckBoxTitreCapacite", CheckBoxTitreCapacite, impTitreAvecCapacite, 8, 18}};
    for (const auto& c : complements) {
        c.Boite = onglets_emploi::Controle<TQxSkinCheckBox>(GroupBoxTitre, c.Nom, c.X, c.Y, 80, 17, h);
        TQxSkinCheckBox* boite = c.Boite;
        // `membre` is copied for the same reason as the box: the table is local. `e` refers to the
        // report's options, which stay in place while the window lives.
        c.Boite->OnClick = [boite, membre = c.Membre, &e](QObject*) {
            e.ComplementTitre = onglets_emploi::AvecBit(e.ComplementTitre, membre, EstCoche(*boite));
        };
    }
    CheckBoxTitrePeriode = onglets_emploi::Controle<TQxSkinCheckBox>(GroupBoxTitre, "CheckBoxTitrePeriode", 8, 37, 75, 17, h);
    CheckBoxTitrePeriode->OnClick = [this](QObject*) {
        FChoix.ContenuTitre = onglets_emploi::AvecBit(FChoix.ContenuTitre, impTitreAvecPeriode, EstCoche(*CheckBoxTitrePeriode));
    };
    CheckBoxTitreDate = onglets_emploi::Controle<TQxSkinCheckBox>(GroupBoxTitre, "CheckBoxTitreDate", 85, 37, 75, 17, h);
    CheckBoxTitreDate->OnClick = [this](QObject*) {
        FChoix.ContenuTitre = onglets_emploi::AvecBit(FChoix.ContenuTitre, impTitreAvecDate, EstCoche(*CheckBoxTitreDate));
    };
    LabelCommentaireAccoleAuTitre =
        onglets_emploi::Controle<QLabel>(GroupBoxTitre, "LabelCommentaireAccoleAuTitre", 8, 57, 230, 16, h);
    MemoCommentaireAccoleAuTitre = onglets_emploi::Controle<TQxMemo>(GroupBoxTitre, "MemoCommentaireAccoleAuTitre", 8, 74, 229, 22, h);
    MemoCommentaireAccoleAuTitre->NombreMaxLignes = 1;
    MemoCommentaireAccoleAuTitre->NombreMaxCaracteresParLigne = 100;
    MemoCommentaireAccoleAuTitre->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text is stored as typed, without trimming, unlike the grid's footer text in the layout
    // tab.
    QObject::connect(MemoCommentaireAccoleAuTitre, &QPlainTextEdit::textChanged, this, [this, &e] {
        e.CommentaireTitre = MemoCommentaireAccoleAuTitre->toPlainText().toStdString();
    });

    GroupBoxIndisponibilites = onglets_emploi::Controle<TQxSkinGroupBox>(page, "GroupBoxIndisponibilites", 5, 109, 245, 90, h);
    const struct {
        const char* Nom;
        TQxSkinCheckBox*& Boite;
        uint8_t Membre;
    } dispos[] = {{"CheckBoxIndispo", CheckBoxIndispo, impIndisponibilite},
                  {"CheckBoxVoeux", CheckBoxVoeux, impVoeu},
                  {"CheckBoxIndispoSouple", CheckBoxIndispoSouple, impIndisponibiliteSouple},
                  {"CheckBoxDemiJourneesNonTravaillees", CheckBoxDemiJourneesNonTravaillees, impDJnonTravaillees}};
    int y = 18;
    for (const auto& d : dispos) {
        d.Boite = onglets_emploi::Controle<TQxSkinCheckBox>(GroupBoxIndisponibilites, d.Nom, 8, y, 230, 17, h);
        y += 17;
        TQxSkinCheckBox* boite = d.Boite;
        // Several availabilities can be shown at once, so a click adds or removes one bit and
        // leaves the other three alone.
        d.Boite->OnClick = [boite, membre = d.Membre, &e](QObject*) {
            TypeDisponibilitesImp& ds = e.RenduGrille.Disponibilites;
            ds = EstCoche(*boite) ? TypeDisponibilitesImp(ds | BitImp(membre)) : TypeDisponibilitesImp(ds & ~BitImp(membre));
        };
    }

    // Above the trees, by genre.
    GroupBoxCoursAImprimer = onglets_emploi::Controle<TQxSkinGroupBox>(page, "GroupBoxCoursAImprimer", 255, 5, 487, 97, h);
    CheckBoxAvecCoursAnnules =
        onglets_emploi::Controle<TQxSkinCheckBox>(GroupBoxCoursAImprimer, "CheckBoxAvecCoursAnnules", 8, 18, 470, 17, h);
    CheckBoxAvecCoursAnnules->OnClick = [this, &e](QObject*) { e.AvecCoursAnnules = EstCoche(*CheckBoxAvecCoursAnnules); };
    LabelPourUnGroupe = onglets_emploi::Controle<QLabel>(GroupBoxCoursAImprimer, "LabelPourUnGroupe", 8, 37, 110, 16, h);
    CheckBoxPourGroupeCoursComposante =
        onglets_emploi::Controle<TQxSkinCheckBox>(GroupBoxCoursAImprimer, "CheckBoxPourGroupeCoursComposante", 120, 36, 360, 17, h);
    LabelPourUneClasse = onglets_emploi::Controle<QLabel>(GroupBoxCoursAImprimer, "LabelPourUneClasse", 8, 55, 110, 16, h);
    CheckBoxPourClasseCoursClasse =
        onglets_emploi::Controle<TQxSkinCheckBox>(GroupBoxCoursAImprimer, "CheckBoxPourClasseCoursClasse", 120, 54, 170, 17, h);
    CheckBoxPourClasseCoursPartie =
        onglets_emploi::Controle<TQxSkinCheckBox>(GroupBoxCoursAImprimer, "CheckBoxPourClasseCoursPartie", 295, 54, 185, 17, h);
    LabelPourUnePartie = onglets_emploi::Controle<QLabel>(GroupBoxCoursAImprimer, "LabelPourUnePartie", 8, 73, 110, 16, h);
    CheckBoxPourPartieCoursClasse =
        onglets_emploi::Controle<TQxSkinCheckBox>(GroupBoxCoursAImprimer, "CheckBoxPourPartieCoursClasse", 120, 72, 170, 17, h);
    CheckBoxPourPartieCoursPartie =
        onglets_emploi::Controle<TQxSkinCheckBox>(GroupBoxCoursAImprimer, "CheckBoxPourPartieCoursPartie", 295, 72, 185, 17, h);
    // Designed checked: a genre other than groups keeps the components' courses.
    CheckBoxPourGroupeCoursComposante->SetChecked(true);
    // These boxes share one handler that recomputes the whole filter. It is attached after the
    // SetChecked above, so that setting the initial state cannot run it; it also reads
    // RadioButtonCoursAnnuel, which belongs to another tab.
    for (TQxSkinCheckBox* b : {CheckBoxPourGroupeCoursComposante, CheckBoxPourClasseCoursClasse,
                               CheckBoxPourClasseCoursPartie, CheckBoxPourPartieCoursClasse, CheckBoxPourPartieCoursPartie})
        b->OnClick = [this](QObject*) { AppliquerFiltreCours(); };
}

// Builds the layout tab: orientation, axes, range of days and hours, grids per page and periods.
// Some handlers write to the report, some to FChoix and some to both; those that change what other
// controls may do also call MettreAJourDisposition.
void TFicheImpressionEmploi::CreerOngletDisposition(QWidget* page)
{
    const bool h = FParametres.HTML;
    TOptionsImprimableEmploi& e = FRapport->ImprimableEmploi().OptionsEmploi();
    GroupBoxOrientation = onglets_emploi::Controle<TQxSkinGroupBox>(page, "GroupBoxOrientation", 5, 5, 236, 58, h);
    RadioButtonPortrait = onglets_emploi::Controle<TQxSkinRadioButton>(GroupBoxOrientation, "RadioButtonPortrait", 8, 18, 210, 17, h);
    RadioButtonPaysage = onglets_emploi::Controle<TQxSkinRadioButton>(GroupBoxOrientation, "RadioButtonPaysage", 8, 36, 210, 17, h);
    for (TQxSkinRadioButton* r : {RadioButtonPortrait, RadioButtonPaysage})
        r->OnClick = [this, r](QObject*) {
            // The orientation must be stored before the three refreshes: the page size, the
            // pictures of the grid buttons and the preview's format are all read from it.
            FRapport->Options().Orientation = r == RadioButtonPortrait ? poPortrait : poLandscape;
            MettreAJourTaillePage();
            MettreAJourDisposition();
            MettreAJourApercu();
        };
    GroupBoxAxes = onglets_emploi::Controle<TQxSkinGroupBox>(page, "GroupBoxAxes", 5, 66, 236, 58, h);
    RadioButtonJoursColonneHeuresLigne =
        onglets_emploi::Controle<TQxSkinRadioButton>(GroupBoxAxes, "RadioButtonJoursColonneHeuresLigne", 8, 18, 215, 17, h);
    RadioButtonJoursLigneHeureColonne =
        onglets_emploi::Controle<TQxSkinRadioButton>(GroupBoxAxes, "RadioButtonJoursLigneHeureColonne", 8, 36, 215, 17, h);
    for (TQxSkinRadioButton* r : {RadioButtonJoursColonneHeuresLigne, RadioButtonJoursLigneHeureColonne})
        r->OnClick = [this, r, &e](QObject*) {
            // Both copies are set: the preview reads the one in RenduGrille at once, and the one
            // in FChoix is what AppliquerOptions hands over, so they must not differ.
            FChoix.HorairesEnLignes = r == RadioButtonJoursColonneHeuresLigne;
            e.RenduGrille.HorairesEnLignes = FChoix.HorairesEnLignes;
            MettreAJourApercu();
            MettreAJourDisposition();
        };
    GroupBoxPlageAImprimer = onglets_emploi::Controle<TQxSkinGroupBox>(page, "GroupBoxPlageAImprimer", 5, 127, 236, 140, h);
    LabelPlageDu = onglets_emploi::Controle<QLabel>(GroupBoxPlageAImprimer, "LabelPlageDu", 8, 20, 30, 16, h);
    ComboBoxJourDebut = onglets_emploi::Controle<TQxbsSkinComboBox>(GroupBoxPlageAImprimer, "ComboBoxJourDebut", 40, 18, 82, 21, h);
    LabelPlageAu = onglets_emploi::Controle<QLabel>(GroupBoxPlageAImprimer, "LabelPlageAu", 126, 20, 22, 16, h);
    ComboBoxJourFin = onglets_emploi::Controle<TQxbsSkinComboBox>(GroupBoxPlageAImprimer, "ComboBoxJourFin", 148, 18, 74, 21, h);
    LabelPlageDe = onglets_emploi::Controle<QLabel>(GroupBoxPlageAImprimer, "LabelPlageDe", 8, 46, 30, 16, h);
    ComboBoxHeureDebut = onglets_emploi::Controle<TQxbsSkinComboBox>(GroupBoxPlageAImprimer, "ComboBoxHeureDebut", 40, 44, 82, 21, h);
    LabelPLageA = onglets_emploi::Controle<QLabel>(GroupBoxPlageAImprimer, "LabelPLageA", 126, 46, 22, 16, h);
    ComboBoxHeureFin = onglets_emploi::Controle<TQxbsSkinComboBox>(GroupBoxPlageAImprimer, "ComboBoxHeureFin", 148, 44, 74, 21, h);
    // `activated` is sent for a user's choice and not for setCurrentIndex. ChoisirJour and
    // ChoisirHeure can therefore move the opposite list without being called again for it.
    QObject::connect(ComboBoxJourDebut, qOverload<int>(&QComboBox::activated), this, [this](int i) { ChoisirJour(true, i); });
    QObject::connect(ComboBoxJourFin, qOverload<int>(&QComboBox::activated), this, [this](int i) { ChoisirJour(false, i); });
    QObject::connect(ComboBoxHeureDebut, qOverload<int>(&QComboBox::activated), this, [this](int i) { ChoisirHeure(true, i); });
    QObject::connect(ComboBoxHeureFin, qOverload<int>(&QComboBox::activated), this, [this](int i) { ChoisirHeure(false, i); });
    CheckBoxPlagesUtiles = onglets_emploi::Controle<TQxSkinCheckBox>(GroupBoxPlageAImprimer, "CheckBoxPlagesUtiles", 8, 72, 215, 17, h);
    CheckBoxPlagesUtiles->OnClick = [this](QObject*) { FChoix.PlagesUtiles = EstCoche(*CheckBoxPlagesUtiles); };
    LabelPiedGrille = onglets_emploi::Controle<QLabel>(GroupBoxPlageAImprimer, "LabelPiedGrille", 8, 94, 215, 16, h);
    EditPiedGrille = onglets_emploi::Controle<TQxbsSkinEdit>(GroupBoxPlageAImprimer, "EditPiedGrille", 8, 111, 214, 20, h);
    EditPiedGrille->setMaxLength(80);
    // Each change of text counts here, even one made by code, so AfficherOptions blocks the signal
    // while it fills the edit.
    QObject::connect(EditPiedGrille, &QLineEdit::textChanged, this,
                     [&e](const QString& t) { e.PiedGrilles = t.trimmed().toStdString(); });

    GroupBoxDispoBlocs = onglets_emploi::Controle<TQxSkinGroupBox>(page, "GroupBoxDispoBlocs", 246, 5, 496, 262, h);
    LabelNombreParPage = onglets_emploi::Controle<QLabel>(GroupBoxDispoBlocs, "LabelNombreParPage", 8, 18, 300, 16, h);
    // ImagesGrilles and the table Grilles are read with the same index, here and in the other
    // methods, so they must keep the same order, and the array may not be longer than the table's
    // eight entries.
    for (size_t i = 0; i < ImagesGrilles.size(); ++i) {
        auto* b = new TQxFlatBoutonImage(GroupBoxDispoBlocs);
        b->setObjectName(QStringLiteral("ImageGrille%1X%2").arg(onglets_emploi::Grilles[i].X).arg(onglets_emploi::Grilles[i].Y));
        b->SetGroupIndex(1);
        b->move(8 + int(i) * 50, 36);
        b->OnClick = [this, i](QObject*) { ChoisirGrilles(i); };
        ImagesGrilles[i] = b;
    }
    using C = TChoixImpressionEmploi;
    // The repetition changes what the other boxes and the footnotes may do.
    onglets_emploi::CreerCases<C>(GroupBoxDispoBlocs,
                                  {{"CheckBoxRepeterMemeGrille", CheckBoxRepeterMemeGrille, &C::RepeterMemeGrille}}, 8,
                                  90, 18, 480, h, FChoix, [this] {
                                      // FChoix already holds the new value here. The layout
                                      // refresh reads the box itself, and through AfficherRenvois
                                      // also the choice, to lock or free the footnote options.
                                      MettreAJourDisposition();
                                      MettreAJourApercu();
                                  });
    // No refresh is given: these three options live in FChoix, and neither the preview nor the
    // state of another control depends on them.
    onglets_emploi::CreerCases<C>(
        GroupBoxDispoBlocs,
        {{"CheckBoxMaximiserGrille", CheckBoxMaximiserGrille, &C::MaximiserGrille},
         {"CheckBoxSautPageChaqueRessource", CheckBoxSautPageChaqueRessource, &C::SautPageChaqueRessource},
         {"CheckBoxGrillesSansCours", CheckBoxGrillesSansCours, &C::IgnorerGrillesSansCours}},
        8, 108, 18, 480, h, FChoix, {});
    PanelSeparation = onglets_emploi::Controle<TQxSkinPanel>(GroupBoxDispoBlocs, "PanelSeparation", 8, 166, 480, 2, h);
    PanelSeparation->SetBevelOuter(TBevelCut::bvLowered);
    LabelPeriodes = onglets_emploi::Controle<QLabel>(GroupBoxDispoBlocs, "LabelPeriodes", 8, 174, 80, 16, h);
    RadioButtonGrilleAnnee = onglets_emploi::Controle<TQxSkinRadioButton>(GroupBoxDispoBlocs, "RadioButtonGrilleAnnee", 90, 173, 400, 17, h);
    // The two course buttons have a panel of their own because they answer a second question: one
    // of them stays checked while one of the grid buttons is checked as well. The panel also lets
    // MettreAJourDisposition hide the pair in one call.
    PanelCoursPeriodes = onglets_emploi::Controle<TQxSkinPanel>(GroupBoxDispoBlocs, "PanelCoursPeriodes", 108, 191, 386, 18, h);
    PanelCoursPeriodes->SetBevelOuter(TBevelCut::bvNone);
    RadioButtonCoursAnnuel = onglets_emploi::Controle<TQxSkinRadioButton>(PanelCoursPeriodes, "RadioButtonCoursAnnuel", 0, 0, 190, 17, h);
    RadioButtonTousLesCours = onglets_emploi::Controle<TQxSkinRadioButton>(PanelCoursPeriodes, "RadioButtonTousLesCours", 195, 0, 190, 17, h);
    RadioButtonGrillePeriode =
        onglets_emploi::Controle<TQxSkinRadioButton>(GroupBoxDispoBlocs, "RadioButtonGrillePeriode", 90, 210, 400, 17, h);
    for (TQxSkinRadioButton* r : {RadioButtonGrilleAnnee, RadioButtonGrillePeriode})
        r->OnClick = [this, r, &e](QObject*) {
            // The report is set before the refreshes, since MettreAJourDisposition picks the
            // caption of the substitution box from it when publishing.
            e.GrilleAImprimer = r == RadioButtonGrilleAnnee ? impUneGrillePourDomaine : impUneGrilleParPeriode;
            FChoix.GrillePeriodes = e.GrilleAImprimer;
            MettreAJourDisposition();
            MettreAJourApercu();
        };
    for (TQxSkinRadioButton* r : {RadioButtonCoursAnnuel, RadioButtonTousLesCours})
        r->OnClick = [this](QObject*) { AppliquerFiltreCours(); };
    CheckBoxSubstitutionFichiers =
        onglets_emploi::Controle<TQxSkinCheckBox>(GroupBoxDispoBlocs, "CheckBoxSubstitutionFichiers", 8, 236, 480, 17, h);
    CheckBoxSubstitutionFichiers->OnClick = [this, &e](QObject*) {
        // The member is chosen at the click and not at creation, because the box changes meaning
        // with the kind of grid. The two meanings have separate bits, so switching the grid brings
        // back the answer given earlier for that kind.
        const uint8_t membre =
            e.GrilleAImprimer == impUneGrilleParPeriode ? pubRemplacerAnneeParPeriode : pubRemplacerPeriodeParAnnee;
        e.SubstitutionFichiers = onglets_emploi::AvecBit(e.SubstitutionFichiers, membre, EstCoche(*CheckBoxSubstitutionFichiers));
    };
}

// Builds the presentation tab: colours, displayed hours, font, grid lines and footnotes. The
// colours and footnotes pass through ChoisirCouleur and ChoisirRenvois, so that the dependent
// controls are brought in line after each choice.
void TFicheImpressionEmploi::CreerOngletPresentation(QWidget* page)
{
    const bool h = FParametres.HTML;
    TOptionsImprimableEmploi& e = FRapport->ImprimableEmploi().OptionsEmploi();
    GroupBoxCouleurs = onglets_emploi::Controle<TQxSkinGroupBox>(page, "GroupBoxCouleurs", 5, 5, 230, 168, h);
    RadioButtonCouleurAucune = onglets_emploi::Controle<TQxSkinRadioButton>(GroupBoxCouleurs, "RadioButtonCouleurAucune", 8, 18, 210, 17, h);
    RadioButtonFondCouleur = onglets_emploi::Controle<TQxSkinRadioButton>(GroupBoxCouleurs, "RadioButtonFondCouleur", 8, 36, 210, 17, h);
    PanelCouleursFond = onglets_emploi::Controle<TQxSkinPanel>(GroupBoxCouleurs, "PanelCouleursFond", 26, 54, 196, 54, h);
    PanelCouleursFond->SetBevelOuter(TBevelCut::bvNone);
    RadioButtonFondCouleurMatiere =
        onglets_emploi::Controle<TQxSkinRadioButton>(PanelCouleursFond, "RadioButtonFondCouleurMatiere", 0, 0, 150, 17, h);
    RadioButtonFondCouleurUni = onglets_emploi::Controle<TQxSkinRadioButton>(PanelCouleursFond, "RadioButtonFondCouleurUni", 0, 18, 80, 17, h);
    auto* pastille = new onglets_emploi::TPastilleCouleur(PanelCouleursFond);
    pastille->setObjectName(QStringLiteral("PanelCouleurFondUni"));
    pastille->setGeometry(84, 18, 40, 15);
    PanelCouleurFondUni = pastille;
    pastille->Choisir = [this, &e] {
        // A click on the swatch counts only while the plain background is the active colouring; in
        // the other modes the colour is not in use.
        if (e.CouleurCours != impCouleurFondUni)
            return;
        TQxbsSkinColorDialog dialogue;
        dialogue.Color = e.RenduGrille.CouleurCoursUni;
        // A cancelled dialog leaves the colour as it was and skips the refreshes.
        if (!dialogue.Executer(nullptr))
            return;
        e.RenduGrille.CouleurCoursUni = dialogue.Color;
        AfficherCouleurs();
        MettreAJourApercu();
    };
    RadioButtonFondCouleurSite = onglets_emploi::Controle<TQxSkinRadioButton>(PanelCouleursFond, "RadioButtonFondCouleurSite", 0, 36, 150, 17, h);
    RadioButtonTexteCouleur = onglets_emploi::Controle<TQxSkinRadioButton>(GroupBoxCouleurs, "RadioButtonTexteCouleur", 8, 110, 210, 17, h);
    PanelCouleursTexte = onglets_emploi::Controle<TQxSkinPanel>(GroupBoxCouleurs, "PanelCouleursTexte", 26, 128, 196, 36, h);
    PanelCouleursTexte->SetBevelOuter(TBevelCut::bvNone);
    RadioButtonTexteCouleurMatiere =
        onglets_emploi::Controle<TQxSkinRadioButton>(PanelCouleursTexte, "RadioButtonTexteCouleurMatiere", 0, 0, 150, 17, h);
    RadioButtonTexteCouleurSite = onglets_emploi::Controle<TQxSkinRadioButton>(PanelCouleursTexte, "RadioButtonTexteCouleurSite", 0, 18, 150, 17, h);
    RadioButtonCouleurAucune->OnClick = [this](QObject*) { ChoisirCouleur(impCouleurSans); };
    // The main button stands for a family of three colourings. It takes up the sub-button still
    // checked from the last time, and the subject colours when neither of the other two is
    // checked.
    RadioButtonFondCouleur->OnClick = [this](QObject*) {
        if (RadioButtonFondCouleurUni->Checked())
            ChoisirCouleur(impCouleurFondUni);
        else if (RadioButtonFondCouleurSite->Checked())
            ChoisirCouleur(impCouleurFondSite);
        else
            ChoisirCouleur(impCouleurFondMatiere);
    };
    // Same principle as for the backgrounds: the site colours come back if their button was left
    // checked, else the subject colours.
    RadioButtonTexteCouleur->OnClick = [this](QObject*) {
        ChoisirCouleur(RadioButtonTexteCouleurSite->Checked() ? impCouleurTexteSite : impCouleurTexteMatiere);
    };
    const std::pair<TQxSkinRadioButton*, TypeCouleurCoursImp> sousChoix[] = {
        {RadioButtonFondCouleurMatiere, impCouleurFondMatiere}, {RadioButtonFondCouleurUni, impCouleurFondUni},
        {RadioButtonFondCouleurSite, impCouleurFondSite}, {RadioButtonTexteCouleurMatiere, impCouleurTexteMatiere},
        {RadioButtonTexteCouleurSite, impCouleurTexteSite}};
    // The colour is copied into a new capture because a structured binding cannot be captured
    // directly before C++20.
    for (const auto& [r, couleur] : sousChoix)
        r->OnClick = [this, couleur = couleur](QObject*) { ChoisirCouleur(couleur); };

    GroupBoxHoraires = onglets_emploi::Controle<TQxSkinGroupBox>(page, "GroupBoxHoraires", 5, 177, 230, 100, h);
    // The order of this table is a rule: the index of a button is converted to
    // TypeAffichageHorairesImp, and AfficherOptions finds the button to check by the same order.
    const std::pair<TQxSkinRadioButton**, const char*> horaires[] = {
        {&RadioButtonHorairesGrille, "RadioButtonHorairesGrille"},
        {&RadioButtonHorairesCours, "RadioButtonHorairesCours"},
        {&RadioButtonHorairesSequence, "RadioButtonHorairesSequence"}};
    for (size_t i = 0; i < 3; ++i) {
        TQxSkinRadioButton* r = onglets_emploi::Controle<TQxSkinRadioButton>(GroupBoxHoraires, horaires[i].second, 8, 18 + int(i) * 18, 215, 17, h);
        *horaires[i].first = r;
        // The lists of hours depend on the mode, since by sequence they hold sequence names
        // instead of times, so they are refilled before the preview is redrawn.
        r->OnClick = [this, i, &e](QObject*) {
            e.HorairesAffiches = TypeAffichageHorairesImp(i);
            RemplirHoraires();
            MettreAJourApercu();
        };
    }
    ButtonModifierHoraire = onglets_emploi::Controle<TQxbsSkinButton>(GroupBoxHoraires, "ButtonModifierHoraire", 8, 72, 140, 22, h);
    // The hours or sequence names may have been changed in the dialog, so both lists are built
    // again from the settings when it returns.
    ButtonModifierHoraire->OnClick = [this](QObject*) {
        OuvrirHorairesPourImpression();
        RemplirHoraires();
    };

    GroupBoxPolice->setGeometry(240, 5, 340, 212);
    CadrePolice->setGeometry(5, 16, 330, 192);
    GroupBoxLignesGrille = onglets_emploi::Controle<TQxSkinGroupBox>(page, "GroupBoxLignesGrille", 585, 5, 157, 96, h);
    // These options belong to the grid's rendering, so the boxes write into RenduGrille directly
    // and the preview follows each click.
    onglets_emploi::CreerCases<TRenduGrille>(
        GroupBoxLignesGrille,
        {{"CheckBoxLignesGrille", CheckBoxLignesGrille, &TRenduGrille::QuadrillerFond},
         {"CheckBoxLignesDemiPension", CheckBoxLignesDemiPension, &TRenduGrille::DemiPension},
         {"CheckBoxCadreJours", CheckBoxCadreJours, &TRenduGrille::EncadrerTranches},
         {"CheckBoxCadreHoraires", CheckBoxCadreHoraires, &TRenduGrille::EncadrerHoraires}},
        8, 18, 18, 145, h, e.RenduGrille, [this] { MettreAJourApercu(); });

    GroupBoxRenvois = onglets_emploi::Controle<TQxSkinGroupBox>(page, "GroupBoxRenvois", 585, 105, 157, 172, h);
    const struct {
        const char* Nom;
        TQxSkinRadioButton*& Bouton;
        TypeGestionRenvoisImp Mode;
    } renvois[] = {{"RadioButtonRenvoisAucun", RadioButtonRenvoisAucun, impRenvoisAucun},
                   {"RadioButtonRenvoisGrille", RadioButtonRenvoisGrille, impRenvoisSousBloc},
                   {"RadioButtonRenvoisPage", RadioButtonRenvoisPage, impRenvoisApresPage},
                   {"RadioButtonRenvoisCumules", RadioButtonRenvoisCumules, impRenvoisCumulesALaFin}};
    // With the wider step after the second button, the four land at 18, 36, 70 and 88. The label
    // at 53 and the box at 112 have fixed places that rely on this, so a new mode means moving
    // them too.
    int y = 18;
    for (const auto& r : renvois) {
        r.Bouton = onglets_emploi::Controle<TQxSkinRadioButton>(GroupBoxRenvois, r.Nom, 8, y, 145, 17, h);
        // The limit of lines goes under its button.
        y += r.Mode == impRenvoisSousBloc ? 34 : 18;
        r.Bouton->OnClick = [this, mode = r.Mode](QObject*) { ChoisirRenvois(mode); };
    }
    LabelInfoNbLignesSousGrille = onglets_emploi::Controle<QLabel>(GroupBoxRenvois, "LabelInfoNbLignesSousGrille", 26, 53, 125, 16, h);
    CheckBoxRenvoisParBloc = onglets_emploi::Controle<TQxSkinCheckBox>(GroupBoxRenvois, "CheckBoxRenvoisParBloc", 8, 112, 145, 34, h);
    // The caption needs two lines. The size is given once more after automatic sizing is turned
    // off, so that the text wraps inside 145 by 34 pixels.
    CheckBoxRenvoisParBloc->SetAutoSize(false);
    CheckBoxRenvoisParBloc->SetWordWrap(true);
    CheckBoxRenvoisParBloc->resize(145, 34);
    CheckBoxRenvoisParBloc->OnClick = [this](QObject*) {
        // While the same grid is repeated, the box shows a state derived by RenvoisParBlocAffiche,
        // not the user's answer. Returning here keeps that answer in FChoix for when the
        // repetition is removed.
        if (FChoix.RepeterMemeGrille)
            return;
        // The choice must be stored before AfficherRenvois, which derives from it the state of the
        // box and the modes that remain possible.
        FChoix.RenvoisParBloc = EstCoche(*CheckBoxRenvoisParBloc);
        FRapport->ImprimableEmploi().Options().EstRenvoisParBloc = FChoix.RenvoisParBloc;
        AfficherRenvois();
    };
}

// ---- Load and save ----

TProprietes& TFicheImpressionEmploi::ArbreOptions()
{
    // One place decides which tree is used, so that LireOptions and done read and write the same
    // one: the definition's when there is one, else the window's.
    return OptionsDefinition != nullptr ? *OptionsDefinition : Options();
}

// Loads the report's options, the e-mail options when their frame exists and the window's own
// state, then hands the fonts to their frame. The other controls are filled by AfficherOptions,
// which needs the values read here.
void TFicheImpressionEmploi::LireOptions()
{
    try {
        LireOptionsFiche(ArbreOptions(), *FRapport, FEtat);
    } catch (const EExceptionProprieteInexistante&) {
        // A missing property means that this tree does not hold a full set of options, so the
        // defaults of the genre are used instead of stopping.
        OptionsPremiereUtilisation();
    }
    if (CadreEmail != nullptr) {
        // The e-mail options are stored with the window's, in the layout of the preferences they were kept with
        // (not of the base: an older base's own keys would hide what this run stored).
        ChargerOptionsEmailEmploi(*OptionsEmail(), FGenreRessource, ArbreOptions(), VersionPreferences());
        // No tab may have been stored yet; the first one is then shown.
        CadreEmail->OngletCourant = FEtat.OngletEmail.value_or(0);
        CadreEmail->Initialiser(*OptionsEmail());
    }
    // The stored scope is brought between PorteeSelection and PorteeTout before it is narrowed to
    // a byte, so a value outside that range cannot wrap into another scope.
    FChoixDonnees = uint8_t(std::clamp<int32_t>(FEtat.ChoixDonnees, PorteeSelection, PorteeTout));
    // The font frame shows the fonts just read.
    CadrePolice->Initialiser(*FRapport);
}

void TFicheImpressionEmploi::OptionsPremiereUtilisation()
{
    // The current display's genre decides like its own print would.
    uint8_t genre = FParametres.GenreImpression;
    // Teachers and rooms have defaults of their own here; the other genres, such as groups and
    // students, take those of the classes.
    if (genre == ImpEmploiAffichageCourant)
        genre = FGenreRessource == ProfesseurImp ? ImpEmploiProfesseurs
                : FGenreRessource == SalleImp    ? ImpEmploiSalles
                                                 : ImpEmploiClasses;
    OptionsParDefautDuGenre(genre, FRapport->ImprimableEmploi().OptionsEmploi().RenduCoursVOK());
}

// The common end of the dialog, whatever the result: Qt's accept and reject both come through
// done, so the options are kept after a cancel too.
void TFicheImpressionEmploi::done(int resultat)
{
    // FFerme makes the writing happen once even if done is called again. While FPremierAffichage
    // still holds, nothing is written, so the stored options stay as they were.
    if (!FPremierAffichage && !FFerme) {
        FFerme = true;
        FEtat.OngletActif = PageControl->currentIndex();
        FEtat.ChoixDonnees = FChoixDonnees;
        // The choices still held apart in FChoix must reach the report before EcrireOptionsFiche,
        // which writes the report's options and not FChoix.
        MemoriserOptions();
        if (CadreEmail != nullptr)
            FEtat.OngletEmail = CadreEmail->OngletCourant;
        EcrireOptionsFiche(ArbreOptions(), *FRapport, FEtat);
        // The e-mail options go into the same tree as the rest, where LireOptions looks for them.
        // They are tested apart from the frame, since they are reached through their own pointer.
        if (OptionsEmail() != nullptr)
            OptionsEmail()->EnregistrerOptions(ArbreOptions());
    }
    TQxSkinFormImpression::done(resultat);
}

// Gathers what the rules need to know about the base and the window. It is computed afresh at each
// call, so a change of the chosen weeks counts from the next refresh.
TFaitsImpressionEmploi TFicheImpressionEmploi::Faits() const
{
    TFaitsImpressionEmploi f;
    TypeDomaineHebdomadaire semaines;
    FRapport->LireSemaines(semaines);
    // The weeks must be exactly 1 to 52 to count as the whole year; 1 to 51 is already a part of
    // it. MettreAJourDisposition shows the row of periods for a whole year only.
    f.SemainesAnnee = semaines == TypeDomaineHebdomadaire::DeA(1, 52);
    f.ParSemaine = FParametres.ParSemaine;
    f.Html = FParametres.HTML;
    f.NombrePeriodes = NombrePeriodes();
    f.NombreSites = NombreDeSites();
    return f;
}

// Carries the choices of the window into the report for use, then the content of the trees. Its
// counterpart MemoriserOptions does the same for storage, with the other rule function and `false`
// for the content.
void TFicheImpressionEmploi::AppliquerOptions()
{
    ::Appliquer(FChoix, Faits(), OptionsDuRapport(*FRapport));
    AppliquerContenu(true);
}

void TFicheImpressionEmploi::MemoriserOptions()
{
    ::Memoriser(FChoix, Faits(), OptionsDuRapport(*FRapport));
    AppliquerContenu(false);
}

// ---- The options into the controls ----

void TFicheImpressionEmploi::RemplirJours()
{
    // The items are added by rank from 0, so the index in the list is the rank of the open day.
    // ChoisirJour and AfficherOptions use it as such, without conversion.
    const int32_t n = InfosBase().NombreJours;
    for (TQxbsSkinComboBox* c : {ComboBoxJourDebut, ComboBoxJourFin}) {
        c->clear();
        for (int32_t i = 0; i < n; ++i)
            c->addItem(QString::fromStdString(NomJourOuvreDeRang(i)));
    }
}

// More than a reader: when the sequences come from the settings it first refreshes the copy in
// RenduGrille. Zero means that there is no usable sequence, and callers then count place by place,
// which also avoids a division by zero.
uint32_t TFicheImpressionEmploi::PlacesParSequence()
{
    TRenduGrille& r = FRapport->ImprimableEmploi().OptionsEmploi().RenduGrille;
    if (SequencesDesParametres)
        r.PlacesParSequence = uint32_t(std::max(InfosBase().NombrePlacesParHeure, 0));
    return r.PlacesParSequence;
}

// Keeps the range of hours as it was before it is widened to whole sequences. The widened pair is
// cleared and is noted again at the end of RemplirHoraires.
void TFicheImpressionEmploi::MemoriserHoraires()
{
    const TRenduGrille& r = FRapport->ImprimableEmploi().OptionsEmploi().RenduGrille;
    FHorairesRetenus = std::make_pair(r.HeureDebut, r.HeureFin);
    FHorairesElargis.reset();
}

void TFicheImpressionEmploi::RestaurerHoraires()
{
    TRenduGrille& r = FRapport->ImprimableEmploi().OptionsEmploi().RenduGrille;
    // The kept range comes back only if the current one is still the widened pair noted last. With
    // four places per sequence, 2 to 9 became 0 to 11; it returns to 2 to 9 if the report still
    // says 0 to 11, and any other range stays.
    if (FHorairesRetenus && FHorairesElargis && *FHorairesElargis == std::make_pair(r.HeureDebut, r.HeureFin)) {
        r.HeureDebut = FHorairesRetenus->first;
        r.HeureFin = FHorairesRetenus->second;
    }
    FHorairesElargis.reset();
}

// Rebuilds the two lists of hours for the current mode, adjusts the report's range to it and
// selects the matching entries. It must run again after a change of mode or of the settings.
void TFicheImpressionEmploi::RemplirHoraires()
{
    TRenduGrille& r = FRapport->ImprimableEmploi().OptionsEmploi().RenduGrille;
    const TypeInfosBase& infos = InfosBase();
    const uint32_t placesParSequence = PlacesParSequence();
    const bool sequences =
        FRapport->ImprimableEmploi().OptionsEmploi().HorairesAffiches == impHorairesParSequence && placesParSequence > 0;
    // The original range is kept before the rounding below, and only when no widened pair is
    // noted. A second pass in sequence mode would otherwise replace it with a range already
    // rounded.
    if (SequencesDesParametres) {
        if (!sequences)
            RestaurerHoraires();
        else if (!FHorairesElargis)
            MemoriserHoraires();
    }
    ComboBoxHeureDebut->clear();
    ComboBoxHeureFin->clear();
    if (sequences) {
        const uint32_t s = placesParSequence;
        // Whole sequences only.
        r.HeureDebut = r.HeureDebut / s * s;
        // The start is rounded down and the end up to the last place of its sequence. With four
        // places per sequence, 2 to 9 becomes 0 to 11, and a second pass leaves 0 to 11 unchanged.
        r.HeureFin = (r.HeureFin / s + 1) * s - 1;
        // Without a list of sequences both lists stay empty, and the selection below is then -1.
        const size_t n = infos.Sequences ? infos.Sequences->size() : 0;
        for (size_t k = 0; k < n; ++k) {
            const QString nom = QString::fromStdString((*infos.Sequences)[k].Libelle);
            ComboBoxHeureDebut->addItem(nom);
            ComboBoxHeureFin->addItem(nom);
        }
    } else {
        // One entry per place of the day: the index in the list is the place itself, which is why
        // the divisor below is 1 in this mode.
        for (int32_t p = 0; p < infos.NombrePlacesParJour; ++p) {
            ComboBoxHeureDebut->addItem(QString::fromStdString(TexteHoraire(GenreHoraireDebut, p)));
            ComboBoxHeureFin->addItem(QString::fromStdString(TexteHoraire(GenreHoraireFin, p)));
        }
    }
    const int n = ComboBoxHeureDebut->count();
    const uint32_t s = sequences ? placesParSequence : 1;
    int debut = int(r.HeureDebut / s), fin = int(r.HeureFin / s);
    // A range kept from a longer day may point past the lists: the start then shows the first
    // entry and the end the last one.
    if (debut >= n)
        debut = 0;
    if (fin >= n)
        fin = std::max(n - 1, 0);
    ComboBoxHeureDebut->setCurrentIndex(n > 0 ? debut : -1);
    ComboBoxHeureFin->setCurrentIndex(n > 0 ? fin : -1);
    if (SequencesDesParametres && sequences)
        FHorairesElargis = std::make_pair(r.HeureDebut, r.HeureFin);
}

// Turns the entry chosen into places. With four places per sequence, entry 2 is place 8 as a start
// and place 11 as an end; without sequences both are place 2, because the end is the last place
// included.
void TFicheImpressionEmploi::ChoisirHeure(bool debut, int index)
{
    if (index < 0)
        return;
    TOptionsImprimableEmploi& e = FRapport->ImprimableEmploi().OptionsEmploi();
    TRenduGrille& r = e.RenduGrille;
    const uint32_t placesParSequence = PlacesParSequence();
    const uint32_t s = e.HorairesAffiches == impHorairesParSequence && placesParSequence > 0 ? placesParSequence : 1;
    const uint32_t i = uint32_t(index);
    if (debut) {
        r.HeureDebut = i * s;
        // The range may not be reversed: a start placed after the end pulls the end to the same
        // entry, in the list and in the report. The other branch does the same for an end placed
        // before the start.
        if (ComboBoxHeureFin->currentIndex() < index) {
            ComboBoxHeureFin->setCurrentIndex(index);
            r.HeureFin = (i + 1) * s - 1;
        }
    } else {
        r.HeureFin = (i + 1) * s - 1;
        if (ComboBoxHeureDebut->currentIndex() > index) {
            ComboBoxHeureDebut->setCurrentIndex(index);
            r.HeureDebut = i * s;
        }
    }
}

void TFicheImpressionEmploi::ChoisirJour(bool debut, int index)
{
    if (index < 0)
        return;
    TRenduGrille& r = FRapport->ImprimableEmploi().OptionsEmploi().RenduGrille;
    (debut ? r.JourDebut : r.JourFin) = uint32_t(index);
    // When the days cross, the one not being chosen follows: with an end at 1, choosing 3 as the
    // start gives 3 to 3. The range thus keeps at least one day.
    if (r.JourDebut > r.JourFin) {
        (debut ? r.JourFin : r.JourDebut) = uint32_t(index);
        (debut ? ComboBoxJourFin : ComboBoxJourDebut)->setCurrentIndex(index);
    }
    MettreAJourApercu();
}

// Writes the margins back in one format. Setting the text does not send editingFinished, so this
// does not come back into EditMargeChange.
void TFicheImpressionEmploi::AfficherMarges()
{
    const TMarges& m = FRapport->Options().MargesPage;
    EditMargeGauche->setText(onglets_emploi::Marge(m.Gauche()));
    EditMargeDroite->setText(onglets_emploi::Marge(m.Droite()));
    EditMargeHaut->setText(onglets_emploi::Marge(m.Haut()));
    EditMargeBas->setText(onglets_emploi::Marge(m.Bas()));
}

void TFicheImpressionEmploi::EditMargeChange(TQxbsSkinEdit* edit)
{
    TMarges& m = FRapport->Options().MargesPage;
    long double* marge = edit == EditMargeGauche ? &m.Gauche()
                         : edit == EditMargeDroite ? &m.Droite()
                         : edit == EditMargeHaut   ? &m.Haut()
                                                   : &m.Bas();
    // The opposite margin and the page size go with the text because they limit what can be
    // accepted: two facing margins share one side of the page.
    const long double opposee = edit == EditMargeGauche ? m.Droite()
                                : edit == EditMargeDroite ? m.Gauche()
                                : edit == EditMargeHaut   ? m.Bas()
                                                          : m.Haut();
    int32_t largeur = 0, hauteur = 0;
    onglets_emploi::PageEnDixiemesDeMm(largeur, hauteur);
    // When no value comes back, the margin keeps its former value. The display below then replaces
    // the refused text with that value, so the box does not show something the report does not
    // hold.
    if (const auto valeur = MargeSaisie(edit->text().toStdString(), opposee, largeur, hauteur))
        *marge = *valeur;
    AfficherMarges();
    MettreAJourApercu();
}

// `i` is an index into Grilles. The counts are stored first, because the layout refresh decides
// from their product whether repetition and footnotes under the grid are possible.
void TFicheImpressionEmploi::ChoisirGrilles(size_t i)
{
    TOptionsImprimableEmploi& e = FRapport->ImprimableEmploi().OptionsEmploi();
    e.NombreGrilleX = onglets_emploi::Grilles[i].X;
    e.NombreGrilleY = onglets_emploi::Grilles[i].Y;
    for (size_t k = 0; k < ImagesGrilles.size(); ++k)
        ImagesGrilles[k]->AffecterEnfonce(k == i);
    MettreAJourDisposition();
    MettreAJourApercu();
}

// Recomputes the whole set from the controls, including boxes hidden for the current genre. The
// checked state of a hidden box therefore counts: this is why the components' box is created
// checked.
void TFicheImpressionEmploi::AppliquerFiltreCours()
{
    uint8_t f = 0;
    f = onglets_emploi::AvecBit(f, impQueCoursDuDomaine, RadioButtonCoursAnnuel->Checked());
    f = onglets_emploi::AvecBit(f, impAvecClassePourClasse, EstCoche(*CheckBoxPourClasseCoursClasse));
    f = onglets_emploi::AvecBit(f, impAvecPartiePourClasse, EstCoche(*CheckBoxPourClasseCoursPartie));
    f = onglets_emploi::AvecBit(f, impAvecClassePourPartie, EstCoche(*CheckBoxPourPartieCoursClasse));
    f = onglets_emploi::AvecBit(f, impAvecPartiePourPartie, EstCoche(*CheckBoxPourPartieCoursPartie));
    f = onglets_emploi::AvecBit(f, impAvecComposantePourGroupe, EstCoche(*CheckBoxPourGroupeCoursComposante));
    FChoix.FiltreCoursChoisi = f;
    FChoix.CoursAnnuel = RadioButtonCoursAnnuel->Checked();
    FRapport->ImprimableEmploi().OptionsEmploi().FiltreCours = f;
}

void TFicheImpressionEmploi::ChoisirCouleur(TypeCouleurCoursImp couleur)
{
    FRapport->ImprimableEmploi().OptionsEmploi().CouleurCours = couleur;
    AfficherCouleurs();
    MettreAJourApercu();
}

// Brings the buttons, panels and swatch in line with the report's colouring, without events, so
// that checking a button here does not call ChoisirCouleur again.
void TFicheImpressionEmploi::AfficherCouleurs()
{
    const TOptionsImprimableEmploi& e = FRapport->ImprimableEmploi().OptionsEmploi();
    const TypeCouleurCoursImp c = e.CouleurCours;
    // A value in neither family is shown as no colour, so one of the three main buttons ends up
    // checked whatever was stored.
    const bool fond = c == impCouleurFondMatiere || c == impCouleurFondUni || c == impCouleurFondSite;
    const bool texte = c == impCouleurTexteMatiere || c == impCouleurTexteSite;
    CocherRadioSansEvenement(*RadioButtonCouleurAucune, !fond && !texte);
    CocherRadioSansEvenement(*RadioButtonFondCouleur, fond);
    CocherRadioSansEvenement(*RadioButtonTexteCouleur, texte);
    // The sub-buttons of the family not in use are left as they are. The main buttons read them to
    // return to the last choice made there.
    if (fond)
        CocherRadioSansEvenement(c == impCouleurFondUni    ? *RadioButtonFondCouleurUni
                                 : c == impCouleurFondSite ? *RadioButtonFondCouleurSite
                                                           : *RadioButtonFondCouleurMatiere,
                                 true);
    if (texte)
        CocherRadioSansEvenement(c == impCouleurTexteSite ? *RadioButtonTexteCouleurSite : *RadioButtonTexteCouleurMatiere,
                                 true);
    PanelCouleursFond->setEnabled(fond);
    PanelCouleursTexte->setEnabled(texte);
    const bool uni = fond && RadioButtonFondCouleurUni->Checked();
    PanelCouleurFondUni->setEnabled(uni);
    // The swatch shows the chosen colour only while it is in use, and a fixed one otherwise; the
    // choice itself remains in RenduGrille.
    PanelCouleurFondUni->SetColor(uni ? e.RenduGrille.CouleurCoursUni : TColor(15921906));
    // With plain colours alone, the sub-buttons and the text family disappear and the swatch takes
    // the panel's first row. The return skips the layout by site, which would show the site
    // buttons again.
    if (CouleursUniesSeules) {
        for (QWidget* w : std::initializer_list<QWidget*>{RadioButtonFondCouleurMatiere, RadioButtonFondCouleurUni,
                                                          RadioButtonFondCouleurSite, RadioButtonTexteCouleur,
                                                          PanelCouleursTexte})
            w->hide();
        PanelCouleurFondUni->move(0, 0);
        PanelCouleursFond->resize(PanelCouleursFond->width(), 18);
        return;
    }
    // One site: no site colouring, the rows below move up.
    const bool sites = NombreDeSites() > 1;
    // Sizes and positions below are absolute, not shifts, so the method can run after each choice
    // of colour and give the same layout.
    RadioButtonFondCouleurSite->setVisible(sites);
    RadioButtonTexteCouleurSite->setVisible(sites);
    PanelCouleursFond->resize(PanelCouleursFond->width(), sites ? 54 : 36);
    RadioButtonTexteCouleur->move(8, sites ? 110 : 92);
    PanelCouleursTexte->setGeometry(26, sites ? 128 : 110, 196, sites ? 36 : 18);
}

// The mode is only a wish at this point: AfficherRenvois may replace it with one that the current
// grids allow.
void TFicheImpressionEmploi::ChoisirRenvois(TypeGestionRenvoisImp mode)
{
    FChoix.Renvois = mode;
    AfficherRenvois();
}

// Applies the rules that tie footnotes to the number of grids and to the repetition. It depends on
// both the report and FChoix, so it is called again whenever one of these changes: grids,
// repetition, mode or the per-block box.
void TFicheImpressionEmploi::AfficherRenvois()
{
    const TOptionsImprimableEmploi& e = FRapport->ImprimableEmploi().OptionsEmploi();
    const int32_t grilles = e.NombreGrilleX * e.NombreGrilleY;
    // Footnotes under the grid need one or two grids per page: 1 by 2 allows them, 2 by 2 does
    // not.
    RadioButtonRenvoisGrille->setEnabled(grilles < 3);
    LabelInfoNbLignesSousGrille->setEnabled(grilles < 3);
    LabelInfoNbLignesSousGrille->setText(QString::fromStdString(LegendeLignesSousGrille(grilles)));
    const bool parBloc = RenvoisParBlocAffiche(FChoix);
    CocherSansEvenement(*CheckBoxRenvoisParBloc, parBloc);
    CheckBoxRenvoisParBloc->setEnabled(!FChoix.RepeterMemeGrille && FChoix.Renvois != impRenvoisAucun && grilles > 1);
    // Footnotes gathered at the end and footnotes per block exclude each other, so this button is
    // locked while the per-block state holds.
    RadioButtonRenvoisCumules->setEnabled(!parBloc);
    FRapport->ImprimableEmploi().Options().EstRenvoisParBloc = parBloc;
    // Done after the per-block state is known, as that is one of the conditions. The mode that
    // comes back is stored, so that the button checked below and the later print agree.
    FChoix.Renvois = RenvoisPermis(FChoix.Renvois, grilles, parBloc, FParametres.HTML);
    // The order follows the values of the modes, since the mode is used as the index. A larger
    // value is brought down to the last button.
    const std::array<TQxSkinRadioButton*, 4> boutons{RadioButtonRenvoisAucun, RadioButtonRenvoisGrille,
                                                     RadioButtonRenvoisPage, RadioButtonRenvoisCumules};
    CocherRadioSansEvenement(*boutons[std::min<size_t>(FChoix.Renvois, 3)], true);
}

// Shows the report's options in the controls without running their handlers. On the way it
// corrects values that the base or the window cannot take, then draws FChoix from the result. The
// lists of days must be filled before, as their length limits the stored days.
void TFicheImpressionEmploi::AfficherOptions()
{
    TOptionsRapport& o = FRapport->Options();
    TOptionsImprimableEmploi& e = FRapport->ImprimableEmploi().OptionsEmploi();
    TRenduGrille& r = e.RenduGrille;
    const TFaitsImpressionEmploi faits = Faits();
    const bool html = FParametres.HTML;

    RemplirHoraires();
    const int jours = ComboBoxJourDebut->count();
    // Days stored for a base with more open days are corrected in the report itself: with five
    // entries, a start of 6 becomes 0 and an end of 6 becomes 4. The maximum with 0 covers an
    // empty list.
    if (int(r.JourDebut) >= jours)
        r.JourDebut = 0;
    if (int(r.JourFin) >= jours)
        r.JourFin = uint32_t(std::max(jours - 1, 0));
    ComboBoxJourDebut->setCurrentIndex(jours > 0 ? int(r.JourDebut) : -1);
    ComboBoxJourFin->setCurrentIndex(jours > 0 ? int(r.JourFin) : -1);

    // The base's period and site rules.
    AppliquerReglesBase(faits, e);

    // A publication has no printed page: the header lines are off, the margins go back to their
    // initial values and there is one copy. This comes before the controls are filled, so they
    // show the result.
    if (html) {
        o.AvecBase = o.AvecDate = o.AvecPage = o.AvecEtab = false;
        ReinitialiserMarges();
        o.NombreCopies = 1;
    }
    RemplirMemoSansEvenement(*QxMemoPied, o.Pied);
    AfficherMarges();
    CocherSansEvenement(*CheckBoxEnteteDate, o.AvecDate);
    CocherSansEvenement(*CheckBoxEntetePage, o.AvecPage);
    CocherSansEvenement(*CheckBoxEnteteBase, o.AvecBase);
    CocherSansEvenement(*CheckBoxEnteteEtab, o.AvecEtab);

    CocherSansEvenement(*CheckBoxTitrePeriode, onglets_emploi::ABit(e.ContenuTitre, impTitreAvecPeriode));
    CocherSansEvenement(*CheckBoxTitreDate, onglets_emploi::ABit(e.ContenuTitre, impTitreAvecDate));
    CocherSansEvenement(*CheckBoxTitreCivilite, onglets_emploi::ABit(e.ComplementTitre, impTitreAvecCivilite));
    CocherSansEvenement(*CheckBoxTitrePrenom, onglets_emploi::ABit(e.ComplementTitre, impTitreAvecPrenom));
    CocherSansEvenement(*CheckBoxTitreCapacite, onglets_emploi::ABit(e.ComplementTitre, impTitreAvecCapacite));
    CocherSansEvenement(*CheckBoxTitreDiscipline, onglets_emploi::ABit(e.ComplementTitre, impTitreAvecDiscipline));
    RemplirMemoSansEvenement(*MemoCommentaireAccoleAuTitre, {e.CommentaireTitre});
    CocherSansEvenement(*CheckBoxIndispo, onglets_emploi::ABit(r.Disponibilites, impIndisponibilite));
    CocherSansEvenement(*CheckBoxVoeux, onglets_emploi::ABit(r.Disponibilites, impVoeu));
    CocherSansEvenement(*CheckBoxIndispoSouple, onglets_emploi::ABit(r.Disponibilites, impIndisponibiliteSouple));
    CocherSansEvenement(*CheckBoxDemiJourneesNonTravaillees, onglets_emploi::ABit(r.Disponibilites, impDJnonTravaillees));
    CocherRadioSansEvenement(*RadioButtonJoursColonneHeuresLigne, r.HorairesEnLignes);
    CocherRadioSansEvenement(*RadioButtonJoursLigneHeureColonne, !r.HorairesEnLignes);
    CocherRadioSansEvenement(*RadioButtonPortrait, o.Orientation == poPortrait);
    CocherRadioSansEvenement(*RadioButtonPaysage, o.Orientation != poPortrait);
    {
        // Without the block, setText would send textChanged, and the handler would write the text
        // back into the options while they are being shown.
        const QSignalBlocker bloque(EditPiedGrille);
        EditPiedGrille->setText(QString::fromStdString(e.PiedGrilles));
    }
    CocherRadioSansEvenement(*RadioButtonGrilleAnnee, e.GrilleAImprimer == impUneGrillePourDomaine);
    CocherRadioSansEvenement(*RadioButtonGrillePeriode, e.GrilleAImprimer == impUneGrilleParPeriode);

    if (html)
        e.NombreGrilleX = e.NombreGrilleY = 1;
    // A button is pressed only when both counts match. A stored layout that is not in the table
    // leaves the eight buttons released and the counts unchanged.
    for (size_t k : onglets_emploi::OrdreRecherche)
        ImagesGrilles[k]->AffecterEnfonce(onglets_emploi::Grilles[k].X == e.NombreGrilleX && onglets_emploi::Grilles[k].Y == e.NombreGrilleY);

    // Taken only now, after the rules of the base and the reset to one grid for a publication, so
    // that the choices start from corrected values. The boxes below and AfficherRenvois read
    // FChoix, so it cannot come later.
    FChoix = ChoixDesOptions(OptionsDuRapport(*FRapport));
    CocherSansEvenement(*CheckBoxSautPageChaqueRessource, FChoix.SautPageChaqueRessource);
    CocherSansEvenement(*CheckBoxRepeterMemeGrille, FChoix.RepeterMemeGrille);
    CocherSansEvenement(*CheckBoxMaximiserGrille, FChoix.MaximiserGrille);
    CocherSansEvenement(*CheckBoxPlagesUtiles, FChoix.PlagesUtiles);
    CocherSansEvenement(*CheckBoxGrillesSansCours, FChoix.IgnorerGrillesSansCours);
    CocherSansEvenement(*CheckBoxImpressionVOKModifie, FChoix.ImprimerModifies);

    CocherSansEvenement(*CheckBoxLignesGrille, r.QuadrillerFond);
    CocherSansEvenement(*CheckBoxLignesDemiPension, r.DemiPension);
    CocherSansEvenement(*CheckBoxCadreJours, r.EncadrerTranches);
    CocherSansEvenement(*CheckBoxCadreHoraires, r.EncadrerHoraires);
    AfficherCouleurs();

    const std::array<TQxSkinRadioButton*, 3> horaires{RadioButtonHorairesGrille, RadioButtonHorairesCours,
                                                      RadioButtonHorairesSequence};
    // The value serves as an index into three buttons just below, so a stored one past the last
    // mode is first replaced with the hours on the grid.
    if (e.HorairesAffiches > impHorairesParSequence)
        e.HorairesAffiches = impHorairesSurGrille;
    CocherRadioSansEvenement(*horaires[e.HorairesAffiches], true);

    AfficherRenvois();

    CocherRadioSansEvenement(*RadioButtonCoursAnnuel, onglets_emploi::ABit(e.FiltreCours, impQueCoursDuDomaine));
    CocherRadioSansEvenement(*RadioButtonTousLesCours, !onglets_emploi::ABit(e.FiltreCours, impQueCoursDuDomaine));
    CocherSansEvenement(*CheckBoxPourClasseCoursClasse, onglets_emploi::ABit(e.FiltreCours, impAvecClassePourClasse));
    CocherSansEvenement(*CheckBoxPourClasseCoursPartie, onglets_emploi::ABit(e.FiltreCours, impAvecPartiePourClasse));
    CocherSansEvenement(*CheckBoxPourPartieCoursClasse, onglets_emploi::ABit(e.FiltreCours, impAvecClassePourPartie));
    CocherSansEvenement(*CheckBoxPourPartieCoursPartie, onglets_emploi::ABit(e.FiltreCours, impAvecPartiePourPartie));
    // For the other genres the box keeps the checked state it was created with, as its row is not
    // shown to them.
    if (FGenreRessource == GroupeImp)
        CocherSansEvenement(*CheckBoxPourGroupeCoursComposante, onglets_emploi::ABit(e.FiltreCours, impAvecComposantePourGroupe));
    CocherSansEvenement(*CheckBoxAvecCoursAnnules, e.AvecCoursAnnules);
}

// Hides, enables and moves the controls that depend on the grids, the periods, the weeks and the
// kind of output. It changes no choice directly, but ends in AfficherRenvois, which may.
// AdapterOptionsAuGenre must have set the title boxes before, since the rows are counted from
// them.
void TFicheImpressionEmploi::MettreAJourDisposition()
{
    const TFaitsImpressionEmploi faits = Faits();
    const TOptionsImprimableEmploi& e = FRapport->ImprimableEmploi().OptionsEmploi();
    const int32_t grilles = e.NombreGrilleX * e.NombreGrilleY;
    const bool html = FParametres.HTML;
    RadioButtonCoursAnnuel->setEnabled(RadioButtonGrilleAnnee->Checked());
    RadioButtonTousLesCours->setEnabled(RadioButtonGrilleAnnee->Checked());
    CheckBoxImpressionVOKModifie->setVisible(!faits.ParSemaine);
    const bool titrePeriodes = faits.NombrePeriodes >= 2 && !faits.ParSemaine;
    CheckBoxTitrePeriode->setVisible(titrePeriodes);
    CheckBoxTitreDate->setVisible(titrePeriodes);
    // The comment moves up over the rows of boxes left empty.
    const bool complements = !CheckBoxTitreCivilite->isHidden() || !CheckBoxTitreCapacite->isHidden();
    // Each row of boxes takes 19 pixels. With both, `haut` is 56 and the comment stays at 57 and
    // 74, where it was created; with none it is 18 and they move up to 19 and 36.
    const int rangs = (complements ? 1 : 0) + (titrePeriodes ? 1 : 0);
    const int haut = 18 + rangs * 19;
    CheckBoxTitrePeriode->move(CheckBoxTitrePeriode->x(), complements ? 37 : 18);
    CheckBoxTitreDate->move(CheckBoxTitreDate->x(), complements ? 37 : 18);
    LabelCommentaireAccoleAuTitre->move(8, haut + 1);
    MemoCommentaireAccoleAuTitre->move(8, haut + 18);
    // A grid per period has meaning for the whole year only: at least two periods, weeks 1 to 52
    // and no print by week. If one condition fails, the whole row goes.
    const bool rangPeriodes = faits.NombrePeriodes >= 2 && faits.SemainesAnnee && !faits.ParSemaine;
    for (QWidget* w : std::initializer_list<QWidget*>{PanelSeparation, LabelPeriodes, RadioButtonGrilleAnnee,
                                                      RadioButtonGrillePeriode, PanelCoursPeriodes})
        w->setVisible(rangPeriodes);
    CheckBoxSubstitutionFichiers->setVisible(rangPeriodes && html);
    CheckBoxRepeterMemeGrille->setEnabled(grilles > 1);
    // Enlarging the grids and starting a new page per resource need several different grids on the
    // page: with a single grid, or the same one repeated, both are locked.
    const bool libre = grilles > 1 && !EstCoche(*CheckBoxRepeterMemeGrille);
    CheckBoxMaximiserGrille->setEnabled(libre);
    CheckBoxSautPageChaqueRessource->setEnabled(libre);
    const bool portrait = FRapport->Options().Orientation == poPortrait;
    for (size_t k = 0; k < ImagesGrilles.size(); ++k) {
        // The resource name is made of the orientation and the table's entry: the third button
        // gives "Impportrait2VOKVertical", or "ImpPaysage2VOKVertical" in landscape.
        const std::string nom = std::string(portrait ? "Impportrait" : "ImpPaysage") + onglets_emploi::Grilles[k].Image;
        TQxFlatBoutonImage::AffecterImageSeule(*ImagesGrilles[k], ChargerImageRessource(TClasseGraphique::Bitmap, nom), 44);
        // A publication has one grid per page, so only the first button, 1 by 1, remains.
        ImagesGrilles[k]->setVisible(!html || k == 0);
    }
    AfficherRenvois();
    if (html) {
        // The caption and the bit shown switch together with the kind of grid, by the same test as
        // the click handler of the box. If the two tests differed, the box would show one answer
        // and store another.
        const bool parPeriode = e.GrilleAImprimer == impUneGrilleParPeriode;
        CheckBoxSubstitutionFichiers->SetCaption(
            parPeriode ? QString::fromUtf8("Remplacer les fichiers de l'année complète par les périodes")
                       : QString::fromUtf8("Remplacer les fichiers des périodes par l'année complète"));
        CocherSansEvenement(*CheckBoxSubstitutionFichiers,
                            !faits.ParSemaine && onglets_emploi::ABit(e.SubstitutionFichiers, parPeriode ? pubRemplacerAnneeParPeriode
                                                                                        : pubRemplacerPeriodeParAnnee));
        // What publishing does not use.
        for (QWidget* w : std::initializer_list<QWidget*>{GroupBoxMarges, GroupBoxEntete, LabelPourUnGroupe,
                                                          CheckBoxPourGroupeCoursComposante, CheckBoxSautPageChaqueRessource,
                                                          CheckBoxMaximiserGrille, CheckBoxRepeterMemeGrille,
                                                          GroupBoxOrientation, GroupBoxRenvois})
            w->hide();
    }
    // Runs last so that a derived window can still hide or change what was shown above; it must
    // therefore accept being called at each refresh.
    AdapterALaVariante();
}

// Copies the options that can be seen into the preview and asks for a repaint. It changes no
// option, so handlers may call it freely once they have stored their value.
void TFicheImpressionEmploi::MettreAJourApercu()
{
    const TOptionsRapport& o = FRapport->Options();
    const TOptionsImprimableEmploi& e = FRapport->ImprimableEmploi().OptionsEmploi();
    const TRenduGrille& r = e.RenduGrille;
    const bool html = FParametres.HTML;
    TQxSkinImpressionPrevi& v = *Visualisation1;
    v.SetTypeDessin(TTypeDessin::EmploiDuTemps);
    QStringList jours;
    // The last day is included. The second test stops at the number of open days, in case the
    // report's range goes further than the base.
    for (uint32_t j = r.JourDebut; j <= r.JourFin && int32_t(j) < InfosBase().NombreJours; ++j)
        jours << QString::fromStdString(NomJourDeRang(JourOuvreDeRang(-1, int32_t(j)), false));
    v.SetItems1(jours);
    v.SetFormat(o.Orientation == poPortrait ? TFormat::Portrait : TFormat::Paysage);
    v.SetOrientation(r.HorairesEnLignes ? TOrientation::Abscisse : TOrientation::Ordonnee);
    v.SetCouleurFondUni(r.CouleurCoursUni);
    v.SetAfficheDemiPension(r.DemiPension);
    v.SetAfficheQuadrillage(r.QuadrillerFond);
    v.SetAfficheContourJours(r.EncadrerTranches);
    v.SetAfficheContourHoraires(r.EncadrerHoraires);
    v.SetNombreX(e.NombreGrilleX);
    v.SetNombreY(e.NombreGrilleY);
    // The margins are kept in centimetres and the preview wants whole millimetres: 1.25 becomes
    // 12.5, rounded to 13.
    const auto mm = [](long double cm) { return int32_t(std::lround(double(cm) * 10.0)); };
    v.SetMargeGauche(mm(o.MargesPage.Gauche()));
    v.SetMargeDroite(mm(o.MargesPage.Droite()));
    v.SetMargeHaut(mm(o.MargesPage.Haut()));
    v.SetMargeBas(mm(o.MargesPage.Bas()));
    // The preview has room for one line of footer, so it gets the first; the rest is still in the
    // options.
    v.SetLibellePiedDePage(o.Pied.empty() ? QString() : QString::fromStdString(o.Pied.front()));
    v.SetAfficheLaDate(!html && o.AvecDate);
    v.SetAfficheLeNumeroPage(!html && o.AvecPage);
    v.SetAfficheNomDeLabase(!html && o.AvecBase);
    v.SetAfficheNomEtablissement(!html && o.AvecEtab);
    // The preview does not tell site colours from subject colours: a text by site is drawn like a
    // text by subject, and a background by site falls into the default with the background by
    // subject.
    switch (e.CouleurCours) {
    case impCouleurSans: v.SetCouleurCoursTemoin(PreviCouleurSans); break;
    case impCouleurTexteMatiere:
    case impCouleurTexteSite: v.SetCouleurCoursTemoin(PreviCouleurTexteMatiere); break;
    case impCouleurFondUni: v.SetCouleurCoursTemoin(PreviCouleurFondUni); break;
    default: v.SetCouleurCoursTemoin(PreviCouleurFondMatiere); break;
    }
    v.SetHorairesAffiches(e.HorairesAffiches == impHorairesDansCours     ? PreviHorairesDansCours
                          : e.HorairesAffiches == impHorairesParSequence ? PreviHorairesParSequence
                                                                         : PreviHorairesSurGrille);
    v.update();
}

void TFicheImpressionEmploi::MettreAJourTaillePage()
{
    // When publishing with an image frame, the size comes from that frame and not from the
    // printer, so the frame refreshes the preview itself.
    if (FParametres.HTML && CadreImage != nullptr) {
        CadreImage->MettreAJourApercu();
        return;
    }
    int32_t largeur = 0, hauteur = 0;
    onglets_emploi::PageEnDixiemesDeMm(largeur, hauteur);
    // Tenths of a millimetre become millimetres, 2100 by 2970 giving 210 by 297. Sorting the sides
    // first makes the result depend on the orientation chosen here and not on the printer's
    // current one.
    const int32_t petit = std::min(largeur, hauteur) / 10, grand = std::max(largeur, hauteur) / 10;
    const bool portrait = FRapport->Options().Orientation == poPortrait;
    Visualisation1->SetLargeurPage(portrait ? petit : grand);
    Visualisation1->SetHauteurPage(portrait ? grand : petit);
}

// ---- By genre ----

void TFicheImpressionEmploi::AdapterOptionsAuGenre()
{
    // Shows the options that suit the kind of resource and lays out the content tab from top to
    // bottom: the course filter, then the trees in the height that is left. Nothing is read from
    // the report, so it can be repeated when the genre changes.
    const uint8_t g = FGenreRessource;
    const bool parSemaine = FParametres.ParSemaine;
    CheckBoxTitreCivilite->setVisible(g == ProfesseurImp || g == EleveImp);
    CheckBoxTitrePrenom->setVisible(g == ProfesseurImp || g == EleveImp);
    CheckBoxTitreDiscipline->setVisible(g == ProfesseurImp);
    CheckBoxTitreCapacite->setVisible(g == SalleImp);

    // The course filter above the trees: its rows by genre, its height by its rows.
    const bool groupes = g == GroupeImp, classes = g == ClasseImp || g == GroupeImp;
    // Classes and groups have rows of their own in the filter. In a print by week the box appears
    // for any genre, because the cancelled courses are chosen there.
    const bool filtre = classes || parSemaine;
    GroupBoxCoursAImprimer->setVisible(filtre);
    CheckBoxAvecCoursAnnules->setVisible(parSemaine);
    LabelPourUnGroupe->setVisible(groupes);
    CheckBoxPourGroupeCoursComposante->setVisible(groupes);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelPourUneClasse, CheckBoxPourClasseCoursClasse,
                                                      CheckBoxPourClasseCoursPartie, LabelPourUnePartie,
                                                      CheckBoxPourPartieCoursClasse, CheckBoxPourPartieCoursPartie})
        w->setVisible(classes);
    int y = 18;
    // Places one row and moves down by 18 pixels; a hidden row takes no space, so the next one
    // closes the gap. Labels sit one pixel lower to line up with the text of the boxes.
    const auto rang = [&y](std::initializer_list<QWidget*> ligne, bool visible) {
        if (!visible)
            return;
        for (QWidget* w : ligne)
            w->move(w->x(), y + (qobject_cast<QLabel*>(w) != nullptr ? 1 : 0));
        y += 18;
    };
    rang({CheckBoxAvecCoursAnnules}, parSemaine);
    rang({LabelPourUnGroupe, CheckBoxPourGroupeCoursComposante}, groupes);
    rang({LabelPourUneClasse, CheckBoxPourClasseCoursClasse, CheckBoxPourClasseCoursPartie}, classes);
    rang({LabelPourUnePartie, CheckBoxPourPartieCoursClasse, CheckBoxPourPartieCoursPartie}, classes);
    // The height runs to 25 pixels below the top of the last row. A group by week has four rows,
    // `y` ends at 90 and the box is 97 high; a class by week has three, giving 72 and 79. Other
    // genres show at most one row, hence 43.
    const int hauteurFiltre = classes ? y - 18 + 25 : 43;
    GroupBoxCoursAImprimer->resize(GroupBoxCoursAImprimer->width(), hauteurFiltre);

    // The trees below it.
    const int haut = filtre ? 5 + hauteurFiltre + 4 : 5, bas = 290;
    GroupBoxInfosCours->setGeometry(255, haut, 240, bas - haut);
    // Height of the tree alone; the 25 added later are for the frame of its box. This starting
    // value fills the column and serves the genres not named below, such as rooms.
    int arbreComplementaire = bas - haut - 25;
    if (g == ProfesseurImp)
        arbreComplementaire = 105;
    else if (g == GroupeImp)
        arbreComplementaire = 40;
    else if (g == ClasseImp)
        arbreComplementaire = parSemaine ? 83 : 100;
    else if (g == EleveImp)
        arbreComplementaire = 100;
    // A tall filter leaves less room, so the wanted height is cut to keep the box above the bottom
    // at 290.
    arbreComplementaire = std::min(arbreComplementaire, bas - haut - 25);
    GroupBoxInfosComplementaires->setGeometry(500, haut, 242, arbreComplementaire + 25);
    // The priority box takes what remains, 4 pixels lower. For a teacher outside a print by week,
    // `haut` is 5 and the tree 105, so the box starts at 139 and is 151 high.
    const int hautPriorite = haut + arbreComplementaire + 25 + 4;
    GroupBoxPriorite->setGeometry(500, hautPriorite, 242, std::max(bas - hautPriorite, 40));
    // The trees take their size from their boxes, so this must follow the resizing above. The 12
    // is 6 pixels on both sides; the 22 is 16 for the caption and 6 below.
    for (TQxSkinTreeControl* a : {TreeInfosCours, TreeInfosComplementaires, TreePriorite})
        a->setGeometry(6, 16, a->parentWidget()->width() - 12, a->parentWidget()->height() - 22);
}
