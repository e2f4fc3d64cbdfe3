/*
 * Builds a scrollable sheet of one teacher's civil status and recruitment data, fills it from the
 * teacher record and its information record, and writes each change as soon as it is made. The
 * handlers end any open entry, check the mode, make the first selected teacher current again and
 * only then call a setter, because an entry or an editor may have moved the current record. A flag
 * marks the fills done by the code so that they are not taken for user input. The free functions
 * at the end keep a single sheet, lend its inner panel to a host widget and take it back; showing
 * must be followed by hiding before another host can be served.
 */
#include "lists/ui/FicAffInfosProfesseurIdent.h"

#include "lists/NomenclaturesEditables.h"
#include "lists/WinAffProfesseur.h"
#include "lists/ui/ColonnesVSProfesseurs.h"
#include "lists/ui/FicAffInfosEleveIdent.h"
#include "lists/ui/FicLstEdition.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicSelec.h"

#include "controls/calendar/FicDateTimePicker.h"
#include "controls/forms/FichesFlottantes.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/edits/Saisies.h"
#include "controls/base/VclPanel.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/Disciplines.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "model/records/Professeurs.h"
#include "model/records/TablesReference.h"
#include "model/records/WinPays.h"

#include <QtCore/QEvent>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace infos_professeur_ident {

constexpr uint8_t GenreProfesseurs = 2;
// Captions start at 8 and are 138 wide, so they end at 146, 4 pixels before the values at 150. The
// row step of 22 leaves one pixel between two combos 21 high.
constexpr int32_t Gauche = 150, Hauteur = 22;

// The single sheet, kept while its panel is in a host and also while it waits as a floating form.
// The destructor and the callback given in MasquerFicheIdentiteProfesseur set it back to null.
TFicheAffichageInfosProfesseurIdent* Fiche = nullptr;
// True only while the panel is lent to a host. It is not the same as Fiche being non-null: after
// hiding, the sheet still exists but this is false.
bool Affichee = false;

// Asked again at each use rather than kept, since an entry or an editor can change the current
// teacher in between.
TProfesseur* Prof() { return cadre::Article<TProfesseur>(TableProfesseur); }
// The teacher made current and his information read without writing: a teacher without a record gets a
// blank one in the buffer, stored by the first change only, so that looking at the sheet changes nothing.
bool LireAvecInfos(uint32_t professeur)
{
    // The order matters: the number 0 stops at once, and the information is read only after the
    // teacher has been made current.
    return professeur != 0 && RendreProfesseurCourant(professeur) && LireInfosProfesseurPourLecture(professeur);
}
TInfosProfesseur* Infos() { return cadre::Article<TInfosProfesseur>(TableInfosProfesseur); }
// The first byte of a stored text is its length, so the field takes that many bytes plus one: a
// length of 5 gives 6. The sum is made on 16 bits because 255 + 1 does not fit in a byte.
std::string TexteStocke(const uint8_t* champ) { return cadre::LireTexte(champ, 0, uint16_t(champ[0] + 1)); }

TVokPanel* Champ(QWidget* parent, int32_t y, int32_t largeur, int32_t x = Gauche)
{
    return ChampEnCreux(parent, x, y, largeur);
}
QLabel* Etiquette(QWidget* parent, const char* cle, int32_t y)
{
    auto* l = new QLabel(TexteTraduit(cle), parent);
    l->setGeometry(8, y + 2, Gauche - 12, 16);
    return l;
}
QComboBox* Combo(QWidget* parent, int32_t y, int32_t largeur, int32_t x = Gauche)
{
    auto* c = new QComboBox(parent);
    c->setGeometry(x, y, largeur, 21);
    return c;
}
TQxFlatBoutonImage* Bouton(QWidget* parent, const QComboBox* voisin)
{
    // The button reads a strip of its five states; the picture is one state: drawn five times.
    static const QImage bande = [] {
        // Runs once, at the first button created; the other buttons share the same strip.
        const QImage points = ChargerImageRessource(TClasseGraphique::Bitmap, "Btn3Points");
        // The minimum of 1 keeps the strip a valid image when the picture is empty: 5 by 1 pixels,
        // filled with white.
        QImage strip(std::max(points.width(), 1) * 5, std::max(points.height(), 1), QImage::Format_RGB32);
        strip.fill(Qt::white);
        QPainter peintre(&strip);
        // The states lie side by side: a picture 16 wide is drawn at 0, 16, 32, 48 and 64.
        for (int k = 0; k < 5; ++k)
            peintre.drawImage(k * points.width(), 0, points);
        return strip;
    }();
    auto* b = new TQxFlatBoutonImage(parent);
    // The strip is static, so the address passed here stays valid as long as the program runs.
    b->AffecterImage(&bande, false);
    // Placed from the combo's geometry, so the combo must have its final place first. A combo at
    // 150, 220 wide, has its right edge at 369 and the button goes to 373.
    b->move(voisin->geometry().right() + 4, voisin->y() + 2);
    return b;
}

// A reference table in label order, its placeholder (empty label) left out.
std::vector<uint32_t> ParLibelle(const cadre::Table& table, std::string (*libelle)(uint32_t))
{
    // A table that is not open gives an empty list, and the combo then holds only its "none" item.
    if (cadre::Handle(table) == nullptr)
        return {};
    std::vector<uint32_t> n = cadre::NumerosDansIndex(table, 0);
    n.erase(std::remove_if(n.begin(), n.end(), [&](uint32_t r) { return libelle(r).empty(); }), n.end());
    // The comparison follows the user's language, so accented labels fall where a reader expects
    // them. The sort is stable: equal labels keep the order of the index.
    std::stable_sort(n.begin(), n.end(), [&](uint32_t a, uint32_t b) {
        return QString::localeAwareCompare(QString::fromStdString(libelle(a)), QString::fromStdString(libelle(b))) < 0;
    });
    return n;
}

// Item 0 (none, 0) then the records with their texts; the records kept beside the combo.
void Garnir(QComboBox& combo, std::vector<uint32_t>& numeros, const char* aucun, std::vector<uint32_t> liste,
            const std::function<std::string(uint32_t)>& texte)
{
    // Clearing and adding items changes the current index; blocked, the combo does not announce
    // it.
    const QSignalBlocker bloque(&combo);
    combo.clear();
    numeros.clear();
    // The combo and the vector grow together, so an item's index is also its place in numeros.
    // Without a "none" text, item 0 is already the first record.
    if (aucun != nullptr) {
        combo.addItem(TexteTraduit(aucun));
        numeros.push_back(0);
    }
    for (uint32_t n : liste) {
        combo.addItem(QString::fromStdString(texte(n)));
        numeros.push_back(n);
    }
}

// Selects the item of a record. With numeros {0, 12, 7}, the value 7 selects item 2, while 9,
// which is absent, and 0 both select sinon: 0 for the "none" item, -1 for no selection at all.
void Choisir(QComboBox& combo, const std::vector<uint32_t>& numeros, uint32_t valeur, int32_t sinon)
{
    const QSignalBlocker bloque(&combo);
    const auto i = std::find(numeros.begin(), numeros.end(), valeur);
    combo.setCurrentIndex(valeur != 0 && i != numeros.end() ? int32_t(i - numeros.begin()) : sinon);
}

// The reverse of Choisir: the record of the selected item, or 0 when nothing is selected or the
// index is beyond the vector.
uint32_t Valeur(const QComboBox& combo, const std::vector<uint32_t>& numeros)
{
    const int32_t i = combo.currentIndex();
    return i >= 0 && size_t(i) < numeros.size() ? numeros[size_t(i)] : 0;
}

// A panel's text: one blank before the value.
QString AvecBlanc(const std::string& texte) { return texte.empty() ? QString() : " " + QString::fromStdString(texte); }
// A date of 0 or less means no date and shows an empty panel.
QString Date(double d) { return d > 0 ? AvecBlanc(DateToStr(d)) : QString(); }

// The text fields: the stored value, the entry's maximum length, the setter, whether the teacher list shows it.
struct ChampTexte {
    std::function<std::string()> Valeur;
    int32_t Longueur;
    // Its result, together with Liste, decides whether the teacher list is refreshed after the
    // entry.
    bool (*Modifier)(std::string_view);
    bool Liste;
};

} // namespace infos_professeur_ident

namespace ipi = infos_professeur_ident;

// Lays out the two panels row by row, widens the caption column, then connects the controls.
// FMiseAJour stays true to the end so that no handler writes during construction, and FOrdre must
// be complete before the filter and AppliquerConsultation go through it.
TFicheAffichageInfosProfesseurIdent::TFicheAffichageInfosProfesseurIdent(QWidget* parent) : QWidget(parent)
{
    FMiseAJour = true;
    PanelInfosProfesseurIdent = new QWidget(this);
    PanelInfosProfesseurIdent->setObjectName(QStringLiteral("PanelInfosProfesseurIdent"));
    ScrollBoxIdent = new QScrollArea(PanelInfosProfesseurIdent);
    ScrollBoxIdent->setFrameShape(QFrame::NoFrame);
    // Created without a parent: the scroll area takes ownership of it in setWidget below.
    VokPanelIdentite = new QWidget;
    VokPanelIdentite->setObjectName(QStringLiteral("VokPanelIdentite"));
    PanelEtatCivil = new QWidget(VokPanelIdentite);
    PanelInfosRecrutement = new QWidget(VokPanelIdentite);

    QWidget* e = PanelEtatCivil;
    int32_t y = 4;
    // Adds a caption and returns the height of its row, after moving y to the next one. It holds e
    // and y by reference, so reassigning both is enough to use it for the second panel.
    const auto ligne = [&](const char* cle) {
        ipi::Etiquette(e, cle, y);
        const int32_t haut = y;
        y += ipi::Hauteur;
        return haut;
    };
    VokPanelNom = ipi::Champ(e, ligne("FicAffInfosProfesseurIdentNom"), 220);
    VokPanelNomJeuneFille = ipi::Champ(e, ligne("FicAffInfosProfesseurIdentNomJeuneFille"), 220);
    VokPanelPrenom = ipi::Champ(e, ligne("FicAffInfosProfesseurIdentPrenom"), 160);
    CBCivilite = ipi::Combo(e, ligne("FicAffInfosProfesseurIdentCiv"), 160);
    // The row is kept because the address has one caption for four fields; the three fields that
    // follow advance y themselves.
    const int32_t adresse = ligne("FicAffInfosProfesseurIdentAdresse");
    VokPanelAdresse[0] = ipi::Champ(e, adresse, 240);
    for (int i = 1; i < 4; ++i)
        VokPanelAdresse[i] = ipi::Champ(e, y, 240), y += ipi::Hauteur;
    VokPanelCP = ipi::Champ(e, ligne("FicAffInfosProfesseurIdentCP"), 60);
    ComboBoxVille = ipi::Combo(e, ligne("FicAffInfosProfesseurIdentVille"), 220);
    BtnVille = ipi::Bouton(e, ComboBoxVille);
    ComboBoxPays = ipi::Combo(e, ligne("FicAffInfosProfesseurIdentPays"), 220);
    BtnPays = ipi::Bouton(e, ComboBoxPays);
    VokPanelTel1 = ipi::Champ(e, ligne("FicAffInfosProfesseurIdentTel1"), 140);
    VokPanelTel2 = ipi::Champ(e, ligne("FicAffInfosProfesseurIdentTel2"), 140);
    CheckBoxSMS = new QCheckBox(TexteTraduit("FicAffInfosProfesseurSMS"), e);
    // On the row of the second telephone: that field ends at 150 + 140 = 290 and the box starts at
    // 300.
    CheckBoxSMS->setGeometry(ipi::Gauche + 150, VokPanelTel2->y(), 90, 19);
    VokPanelEMail = ipi::Champ(e, ligne("FicAffInfosProfesseurIdentEmail"), 300);
    PanelDateNaissance = ipi::Champ(e, ligne("FicAffInfosProfesseurIdentDateNaissance"), 100);
    PanelLieuNaissance = ipi::Champ(e, ligne("FicAffInfosProfesseurIdentLieuNaissance"), 240);
    VokPanelNumeroINSEE = ipi::Champ(e, ligne("FicAffInfosProfesseurNumeroINSEE"), 140);
    // y is already below the last row here, so the panel's height is y plus a margin of 4.
    PanelEtatCivil->setGeometry(0, 0, 480, y + 4);

    e = PanelInfosRecrutement;
    y = 4;
    CBGrades = ipi::Combo(e, ligne("FicAffInfosProfesseurIdentGrade"), 220);
    BtnGrade = ipi::Bouton(e, CBGrades);
    PanelDateGrade = ipi::Champ(e, ligne("FicAffInfosProfesseurIdentDateGrade"), 100);
    CBEchelons = ipi::Combo(e, ligne("FicAffInfosProfesseurIdentEchelon"), 60);
    PanelDateEchelon = ipi::Champ(e, ligne("FicAffInfosProfesseurDateEntreeEchelon"), 100);
    CBDiscipline = ipi::Combo(e, ligne("FicAffInfosProfesseurIdentDiscipline"), 220);
    BtnDiscipline = ipi::Bouton(e, CBDiscipline);
    PanelDateAffectation = ipi::Champ(e, ligne("FicAffInfosProfesseurIdentDateAff"), 100);
    CBModaliteAffectation = ipi::Combo(e, ligne("FicAffInfosProfesseurIdentModAff"), 220);
    BtnModaliteAffectation = ipi::Bouton(e, CBModaliteAffectation);
    CBModaliteService = ipi::Combo(e, ligne("FicAffInfosProfesseurIdentModService"), 220);
    BtnModaliteService = ipi::Bouton(e, CBModaliteService);
    PanelDateInspection = ipi::Champ(e, ligne("FicAffInfosProfesseurIdentDateInsp"), 100);
    VokPanelNoteInspection = ipi::Champ(e, ligne("FicAffInfosProfesseurNoteInspection"), 60);
    EditNomInspecteur = ipi::Champ(e, ligne("FicAffInfosProfesseurNomInspecteur"), 300);
    PanelDiplome = ipi::Champ(e, ligne("FicAffInfosProfesseurIdentDiplome"), 300);
    // Placed under the civil status so that hiding this panel leaves no gap;
    // AfficherFicheIdentiteProfesseur then reduces the height of the whole.
    PanelInfosRecrutement->setGeometry(0, PanelEtatCivil->height(), 480, y + 4);
    // The caption column as wide as its longest caption in the shown font: the values move right.
    int32_t etiquettes = ipi::Gauche - 12;
    for (QWidget* panel : {PanelEtatCivil, PanelInfosRecrutement})
        for (QLabel* l : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            etiquettes = std::max(etiquettes, l->fontMetrics().horizontalAdvance(l->text()) + 4);
    // For a longest caption of 160 pixels the column becomes 164 instead of 138, so the values
    // move by 26, from 150 to 176, and the panel grows from 480 to 506. Shorter captions change
    // nothing.
    const int32_t decalage = etiquettes - (ipi::Gauche - 12);
    if (decalage > 0)
        for (QWidget* panel : {PanelEtatCivil, PanelInfosRecrutement}) {
            // Direct children only: the inner widgets of a combo or a panel move with their parent
            // and must not be shifted a second time.
            for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (qobject_cast<QLabel*>(w) != nullptr)
                    w->resize(etiquettes, w->height());
                else
                    w->move(w->x() + decalage, w->y());
            }
            panel->resize(panel->width() + decalage, panel->height());
        }

    // Sized after the widening, which gives both panels the same new width.
    VokPanelIdentite->resize(PanelEtatCivil->width(), PanelEtatCivil->height() + PanelInfosRecrutement->height());
    ScrollBoxIdent->setWidget(VokPanelIdentite);
    // The content keeps the size set above, and the area scrolls when the host is smaller.
    ScrollBoxIdent->setWidgetResizable(false);

    // This order serves for the tab key, for PasserAuChampSuivant and for AppliquerConsultation,
    // and it also tells which panels receive the click filter. A new field must be added here to
    // be editable by a click; the buttons are left out and handled by name.
    FOrdre = {VokPanelNom,
              VokPanelNomJeuneFille,
              VokPanelPrenom,
              CBCivilite,
              VokPanelAdresse[0],
              VokPanelAdresse[1],
              VokPanelAdresse[2],
              VokPanelAdresse[3],
              VokPanelCP,
              ComboBoxVille,
              ComboBoxPays,
              VokPanelTel1,
              VokPanelTel2,
              CheckBoxSMS,
              VokPanelEMail,
              PanelDateNaissance,
              PanelLieuNaissance,
              VokPanelNumeroINSEE,
              CBGrades,
              PanelDateGrade,
              CBEchelons,
              PanelDateEchelon,
              CBDiscipline,
              PanelDateAffectation,
              CBModaliteAffectation,
              CBModaliteService,
              PanelDateInspection,
              VokPanelNoteInspection,
              EditNomInspecteur,
              PanelDiplome};
    for (size_t i = 1; i < FOrdre.size(); ++i)
        QWidget::setTabOrder(FOrdre[i - 1], FOrdre[i]);

    // A click on a value panel opens its entry, or only ends the one open.
    auto* filtre = new TFiltreEvenements([this](QObject* o, QEvent* ev) {
        // Only the release of the button counts; the other events return false and go on to the
        // panel.
        if (ev->type() != QEvent::MouseButtonRelease)
            return false;
        auto* panel = qobject_cast<TVokPanel*>(o);
        if (panel == nullptr)
            return false;
        Saisir(panel);
        return true;
    });
    // Owned by the sheet, so the filter lives as long as the panels that call it.
    filtre->setParent(this);
    for (QWidget* w : FOrdre)
        if (qobject_cast<TVokPanel*>(w) != nullptr)
            w->installEventFilter(filtre);

    // activated is sent for a choice of the user only, not for setCurrentIndex, so filling the
    // sheet does not come through here.
    for (QComboBox* c :
         {CBCivilite, ComboBoxVille, ComboBoxPays, CBGrades, CBEchelons, CBModaliteAffectation, CBModaliteService,
          CBDiscipline})
        connect(c, &QComboBox::activated, this, [this, c](int item) { ChoixCombo(c, item); });
    // clicked is not sent by setChecked, so showing a teacher does not write his value again.
    connect(CheckBoxSMS, &QCheckBox::clicked, this, [this](bool coche) {
        if (FMiseAJour || !Modifiable() || !ReactualiserSelectionProfesseur())
            return;
        ModifierAccepteSMSProfesseurCourant(coche);
        // Filled again from the record, so the box shows what is stored rather than what was
        // clicked.
        Remplir();
    });
    BtnGrade->OnClick = [this](QObject*) { BoutonGrade(); };
    BtnModaliteAffectation->OnClick = [this](QObject*) { BoutonModaliteAffectation(); };
    BtnModaliteService->OnClick = [this](QObject*) { BoutonModaliteService(); };
    BtnDiscipline->OnClick = [this](QObject*) { BoutonDiscipline(); };
    BtnVille->OnClick = [this](QObject*) { BoutonVille(); };
    BtnPays->OnClick = [this](QObject*) { BoutonPays(); };

    RemplirCombos();
    AppliquerConsultation();
    FMiseAJour = false;
}

TFicheAffichageInfosProfesseurIdent::~TFicheAffichageInfosProfesseurIdent()
{
    // The test matters because only the sheet held by the pointer may clear it.
    if (ipi::Fiche == this)
        ipi::Fiche = nullptr;
}

// Asked at each action rather than stored, so a change of mode counts from the next click; the
// look of the controls follows at the next Remplir.
bool TFicheAffichageInfosProfesseurIdent::Modifiable() const { return !::ModeConsultation(); }

void TFicheAffichageInfosProfesseurIdent::AppliquerConsultation()
{
    // In consultation the values are shown only: no entry opens, no combo, box or button answers.
    const bool modifiable = Modifiable();
    // The value panels stay enabled in consultation; it is Saisir that refuses to open an entry
    // for them.
    for (QWidget* w : FOrdre)
        if (qobject_cast<TVokPanel*>(w) == nullptr)
            w->setEnabled(modifiable);
    for (TQxFlatBoutonImage* b : {BtnVille, BtnPays, BtnGrade, BtnModaliteAffectation, BtnModaliteService, BtnDiscipline})
        b->setVisible(modifiable);
}

// Runs at construction and again at each Remplir. It rebuilds the combos together with their
// vectors of record numbers and leaves the selection to be made afterwards.
void TFicheAffichageInfosProfesseurIdent::RemplirCombos()
{
    // No "none" item here: the civility without a label is left out of the list, and a teacher who
    // has it is shown with nothing selected.
    ipi::Garnir(*CBCivilite, Civilites, nullptr, [] {
        std::vector<uint32_t> c;
        if (cadre::Handle(TableCivilite) != nullptr)
            for (uint32_t n : cadre::NumerosDansIndex(TableCivilite, 3))
                if (n != CiviliteSansLibelle())
                    c.push_back(n);
        return c;
    }(), LibelleCivilite);
    {
        // The steps need no vector of records, as the item's index is the value itself: 0 for the
        // blank, then 1 to 11.
        const QSignalBlocker bloque(CBEchelons);
        CBEchelons->clear();
        CBEchelons->addItem(QStringLiteral(" "));
        for (int i = 1; i <= 11; ++i)
            CBEchelons->addItem(QString::number(i));
    }
    ipi::Garnir(*CBGrades, Grades, "FicAffInfosProfesseurIdentAucun", ipi::ParLibelle(TableGrade, LibelleGrade), LibelleGrade);
    ipi::Garnir(*CBModaliteAffectation, ModalitesAffectation, "FicAffInfosProfesseurIdentAucune",
           ipi::ParLibelle(TableModaliteAffectation, LibelleModaliteAffectation), LibelleModaliteAffectation);
    ipi::Garnir(*CBModaliteService, ModalitesService, "FicAffInfosProfesseurIdentAucune",
           ipi::ParLibelle(TableModaliteService, LibelleModaliteService), LibelleModaliteService);
    // Item 0 stands for the placeholder discipline.
    ipi::Garnir(*CBDiscipline, Disciplines, "FicAffInfosProfesseurIdentAucune",
           [] {
               std::vector<uint32_t> d;
               if (cadre::Handle(TableDiscipline) != nullptr)
                   for (uint32_t n : cadre::NumerosDansIndex(TableDiscipline, 3))
                       if (n != DisciplineSansNom())
                           d.push_back(n);
               return d;
           }(),
           [](uint32_t d) { return NomDeDiscipline(d) + "   " + LibelleDeDiscipline(d); });
    // Garnir put 0 for the "none" item; here it receives the number of the placeholder record.
    // Choosing "none" then writes that record, and a teacher who holds it finds item 0.
    if (!Disciplines.empty())
        Disciplines[0] = DisciplineSansNom();
    RemplirComboVilles(*ComboBoxVille);
    // Only the text of the first item is replaced; the test covers a combo left empty.
    if (ComboBoxVille->count() > 0)
        ComboBoxVille->setItemText(0, TexteTraduit("FicAffInfosProfesseurIdentAucune"));
    RemplirComboPays(*ComboBoxPays, true);
}

// Makes the first selected teacher current, or keeps the current one when nothing is selected, and
// reads his information. False means there is no teacher to show or change, and callers must then
// write nothing.
bool TFicheAffichageInfosProfesseurIdent::ReactualiserSelectionProfesseur()
{
    const TListeCardinaux& selection = InfosGenre(ipi::GenreProfesseurs).Selection;
    return ipi::LireAvecInfos(selection.Nombre > 0 ? selection.Elements[0] : ProfesseurCourant());
}

// Shows the current teacher without choosing him: callers make him current first. Without a
// teacher, or when his name is empty, the sheet keeps what it was showing.
void TFicheAffichageInfosProfesseurIdent::Remplir()
{
    if (ProfesseurCourant() == 0 || NomProfesseurCourantVide())
        return;
    // Must succeed before the information record is used below; otherwise the buffer could belong
    // to another teacher.
    if (!LireInfosProfesseurPourLecture(ProfesseurCourant()))
        return;
    FMiseAJour = true;
    // The lists may have changed in an editor: filled again before anything is selected.
    RemplirCombos();
    const TProfesseur& p = *ipi::Prof();
    const TInfosProfesseur& i = *ipi::Infos();
    VokPanelNom->SetCaption(ipi::AvecBlanc(ipi::TexteStocke(p.Nom)));
    VokPanelNomJeuneFille->SetCaption(ipi::AvecBlanc(ipi::TexteStocke(i.NomJeuneFille)));
    VokPanelPrenom->SetCaption(ipi::AvecBlanc(ipi::TexteStocke(p.Prenom)));
    // The civility without a label is turned into 0, which Choisir answers with -1: the combo
    // shows nothing.
    ipi::Choisir(*CBCivilite, Civilites, p.Civilite == CiviliteSansLibelle() ? 0 : p.Civilite, -1);
    const uint8_t* adresses[4] = {i.Adresse1, i.Adresse2, i.Adresse3, i.Adresse4};
    for (int k = 0; k < 4; ++k)
        VokPanelAdresse[k]->SetCaption(ipi::AvecBlanc(ipi::TexteStocke(adresses[k])));
    SelectionnerVille(*ComboBoxVille, i.Ville);
    SelectionnerPays(*ComboBoxPays, i.Pays, true);
    VokPanelCP->SetCaption(ipi::AvecBlanc(ipi::TexteStocke(i.CodePostal)));
    VokPanelTel1->SetCaption(ipi::AvecBlanc(ipi::TexteStocke(i.NumeroTel1)));
    VokPanelTel2->SetCaption(ipi::AvecBlanc(ipi::TexteStocke(i.NumeroTel2)));
    VokPanelEMail->SetCaption(ipi::AvecBlanc(ipi::TexteStocke(p.EMail)));
    {
        const QSignalBlocker bloque(CheckBoxSMS);
        CheckBoxSMS->setChecked(p.AccepteSMS != 0);
    }
    PanelDateNaissance->SetCaption(ipi::Date(p.DateNaissance));
    PanelLieuNaissance->SetCaption(ipi::AvecBlanc(ipi::TexteStocke(p.LieuNaissance)));
    PanelDiplome->SetCaption(ipi::AvecBlanc(ipi::TexteStocke(p.Diplome)));
    VokPanelNumeroINSEE->SetCaption(ipi::AvecBlanc(ipi::TexteStocke(p.NumeroInsee)));
    PanelDateEchelon->SetCaption(ipi::Date(p.DateEntreeEchelon));
    // A mark of 0 counts as no mark and leaves the panel empty; 12.5 is shown as 12.50.
    VokPanelNoteInspection->SetCaption(p.NoteInspection > 0 ? ipi::AvecBlanc(QString::number(p.NoteInspection, 'f', 2).toStdString())
                                                            : QString());
    EditNomInspecteur->SetCaption(ipi::AvecBlanc(ipi::TexteStocke(p.NomInspecteur)));
    // Needs the combos filled by RemplirCombos and the information record read above.
    SelectionnerValeurs();
    PanelDateGrade->SetCaption(ipi::Date(i.DateGrade));
    PanelDateAffectation->SetCaption(ipi::Date(i.DateAffectation));
    PanelDateInspection->SetCaption(ipi::Date(i.DateInspection));
    AppliquerConsultation();
    FMiseAJour = false;
}

void TFicheAffichageInfosProfesseurIdent::SelectionnerValeurs()
{
    const TInfosProfesseur& i = *ipi::Infos();
    ipi::Choisir(*CBGrades, Grades, i.Grade, 0);
    ipi::Choisir(*CBModaliteAffectation, ModalitesAffectation, i.ModaliteAffectation, 0);
    ipi::Choisir(*CBModaliteService, ModalitesService, i.ModaliteService, 0);
    ipi::Choisir(*CBDiscipline, Disciplines, i.Discipline, 0);
    const QSignalBlocker bloque(CBEchelons);
    // A stored step outside 0 to 11 has no item and is shown as the blank; the record itself is
    // not changed.
    CBEchelons->setCurrentIndex(i.EchelonGrade >= 0 && i.EchelonGrade <= 11 ? i.EchelonGrade : 0);
}

// Does nothing when no teacher list is displayed.
void TFicheAffichageInfosProfesseurIdent::RafraichirListe()
{
    if (const auto& a = InfosGenre(ipi::GenreProfesseurs).Affichage)
        a->Actualiser(true);
}

void TFicheAffichageInfosProfesseurIdent::ChoixCombo(QComboBox* combo, int item)
{
    // A click on a combo ends the open entry first.
    TerminerSaisieEnCours(true);
    // The record is made current after the open entry has ended, since ending it may have written
    // to or read other records.
    if (FMiseAJour || !Modifiable() || !ReactualiserSelectionProfesseur())
        return;
    if (combo == CBCivilite) {
        // The item is used directly as the index because this combo has no "none" item; the bounds
        // stop -1 and a list that has become shorter.
        if (item >= 0 && size_t(item) < Civilites.size() && ModifierCiviliteProfesseurCourant(Civilites[size_t(item)]))
            RafraichirListe();
    } else if (combo == CBEchelons) {
        // The index is the step; a missing selection (-1) counts as 0, the blank.
        if (ModifierEchelonGradeInfosProfesseur(std::max(item, 0)))
            RafraichirListe();
    } else if (combo == CBGrades) {
        if (ModifierGradeInfosProfesseur(ipi::Valeur(*combo, Grades)))
            RafraichirListe();
    } else if (combo == CBModaliteAffectation) {
        if (ModifierModaliteAffectationInfosProfesseur(ipi::Valeur(*combo, ModalitesAffectation)))
            RafraichirListe();
    } else if (combo == CBModaliteService) {
        if (ModifierModaliteServiceInfosProfesseur(ipi::Valeur(*combo, ModalitesService)))
            RafraichirListe();
    } else if (combo == CBDiscipline) {
        const uint32_t d = ipi::Valeur(*combo, Disciplines);
        // Item 0 already gives the placeholder discipline; the second case covers an index without
        // a record, so that 0 is never written.
        if (ModifierDisciplineInfosProfesseur(d != 0 ? d : DisciplineSansNom()))
            RafraichirListe();
    } else if (combo == ComboBoxVille) {
        // The town and the country are written without refreshing the teacher list.
        ModifierVilleInfosProfesseur(ReferenceDuCombo(*combo));
    } else if (combo == ComboBoxPays) {
        ModifierPaysInfosProfesseur(ReferenceDuCombo(*combo));
    }
}

// Opens the entry that fits the clicked panel: the editors of the service dates, the calendar for
// the birth date, a number for the mark, a text for the others. Each one reads the teacher again
// after the entry, writes, then fills the sheet. FEnSaisie is true only while an entry is open, so
// that a click received meanwhile opens no second one.
void TFicheAffichageInfosProfesseurIdent::Saisir(TVokPanel* panel)
{
    // A click while an entry is open only ends it.
    if (FEnSaisie || TerminerSaisieEnCours(true) || !Modifiable() || !ReactualiserSelectionProfesseur())
        return;
    // The service dates: the service-sheet editors of the selected teachers.
    const std::pair<TVokPanel*, uint8_t> dates[4] = {{PanelDateGrade, ColonneVSProfesseur::DateGrade},
                                                     {PanelDateEchelon, ColonneVSProfesseur::DateEchelon},
                                                     {PanelDateAffectation, ColonneVSProfesseur::DateAffectation},
                                                     {PanelDateInspection, ColonneVSProfesseur::DateInspection}};
    for (const auto& [champ, colonne] : dates)
        if (panel == champ) {
            FEnSaisie = true;
            // This editor is given only the column, not a teacher, so the selection is read again
            // afterwards instead of one remembered number.
            ModifierColonneVSProfesseurs(colonne);
            FEnSaisie = false;
            if (ReactualiserSelectionProfesseur())
                Remplir();
            return;
        }
    // Remembered before the entry opens: the value typed must go to this teacher even if another
    // one has become current in the meantime.
    const uint32_t professeur = ProfesseurCourant();
    const auto relire = [professeur] { return ipi::LireAvecInfos(professeur); };
    if (panel == PanelDateNaissance) {
        // Without a birth date the calendar opens on today; floor removes the time of day, so
        // 45000.75 becomes 45000.
        double date = ipi::Prof()->DateNaissance > 0 ? ipi::Prof()->DateNaissance : std::floor(Today());
        FEnSaisie = true;
        const bool valide =
            SaisirDateSurCalendrier(date, TraduireCle("FicAffInfosProfesseurIdentNaissance"), 50) == 1;
        FEnSaisie = false;
        // A cancelled entry, or a teacher who can no longer be read, writes nothing and leaves the
        // sheet as it is.
        if (!valide || !relire())
            return;
        ModifierDateNaissanceProfesseurCourant(date);
        Remplir();
        PasserAuChampSuivant(panel);
        return;
    }
    if (panel == VokPanelNoteInspection) {
        const double note = ipi::Prof()->NoteInspection;
        // The entry starts empty for a mark of 0, in the same way as the panel shows it.
        std::string texte = note > 0 ? QString::number(note, 'f', 2).toStdString() : std::string();
        TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
        FEnSaisie = true;
        const bool valide = SaisirNombre(panel, TypeDonnee::Reel, panel->rect(), "##.##", false, true, false,
                                         ToucheValidationRetour, finale, texte, false);
        FEnSaisie = false;
        if (!valide || !relire())
            return;
        bool nombre = false;
        // The comma is accepted as a decimal sign: "12,5" is read as 12.5. nombre stays false for
        // a text that is not a number.
        const double saisie = QString::fromStdString(texte).replace(',', '.').trimmed().toDouble(&nombre);
        const double valeur = texte.empty() ? 0 : saisie;
        // An empty text removes the mark by writing 0; an unreadable text or an unchanged value
        // writes nothing, and Remplir puts the stored mark back.
        if ((nombre || texte.empty()) && valeur != ipi::Prof()->NoteInspection)
            ModifierNoteInspectionProfesseurCourant(valeur);
        Remplir();
        if (finale == TypeToucheDeValidation::tvRetour)
            PasserAuChampSuivant(panel);
        return;
    }
    // The tests below only choose the reader, the maximum length, the setter and the refreshing of
    // the list; one single entry follows for all the text fields. A panel that matches none of
    // them opens nothing.
    ipi::ChampTexte c{};
    if (panel == VokPanelNom)
        c = {NomProfesseurCourant, 30, ModifierNomProfesseurCourant, true};
    else if (panel == VokPanelNomJeuneFille)
        c = {NomJeuneFilleInfosProfesseurCourant, 30, ModifierNomJeuneFilleInfosProfesseur, false};
    else if (panel == VokPanelPrenom)
        c = {PrenomProfesseurCourant, 16, ModifierPrenomProfesseurCourant, true};
    else if (panel == VokPanelAdresse[0])
        c = {Adresse1InfosProfesseurCourant, 32, ModifierAdresse1InfosProfesseur, false};
    else if (panel == VokPanelAdresse[1])
        c = {Adresse2InfosProfesseurCourant, 32, ModifierAdresse2InfosProfesseur, false};
    else if (panel == VokPanelAdresse[2])
        c = {Adresse3InfosProfesseurCourant, 32, ModifierAdresse3InfosProfesseur, false};
    else if (panel == VokPanelAdresse[3])
        c = {Adresse4InfosProfesseurCourant, 32, ModifierAdresse4InfosProfesseur, false};
    else if (panel == VokPanelCP)
        c = {CodePostalInfosProfesseurCourant, 6, ModifierCodePostalInfosProfesseur, false};
    else if (panel == VokPanelTel1)
        c = {NumeroTel1InfosProfesseurCourant, 20, ModifierNumeroTel1InfosProfesseur, false};
    else if (panel == VokPanelTel2)
        c = {NumeroTel2InfosProfesseurCourant, 20, ModifierNumeroTel2InfosProfesseur, false};
    else if (panel == VokPanelEMail)
        c = {EMailProfesseurCourant, 60, ModifierEMailProfesseurCourant, true};
    else if (panel == PanelLieuNaissance)
        c = {LieuNaissanceProfesseurCourant, 31, ModifierLieuNaissanceProfesseurCourant, false};
    else if (panel == PanelDiplome)
        c = {DiplomeProfesseurCourant, 61, ModifierDiplomeProfesseurCourant, false};
    else if (panel == VokPanelNumeroINSEE)
        c = {NumeroInseeProfesseurCourant, 13, ModifierNumeroInseeProfesseurCourant, false};
    else if (panel == EditNomInspecteur)
        c = {NomInspecteurProfesseurCourant, 61, ModifierNomInspecteurProfesseurCourant, false};
    else
        return;
    const std::string avant = c.Valeur();
    std::string texte = avant;
    TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
    FEnSaisie = true;
    const bool valide = SaisirTexte(panel, TypeDonnee::Texte, panel->rect(), c.Longueur, true, false, false,
                                    ToucheValidationRetourTabulation, finale, texte);
    FEnSaisie = false;
    // After this second reading, c.Valeur() gives the stored text of the teacher remembered above,
    // which the typed text is then compared with.
    if (!valide || !relire())
        return;
    // An unchanged text writes nothing; a refused one disappears when the panel is filled again.
    if (texte != c.Valeur() && c.Modifier(texte) && c.Liste)
        RafraichirListe();
    // Read once more because writing and refreshing the list come in between and may leave another
    // record current.
    if (relire())
        Remplir();
    // Enter and forward Tab go on to the next field; any other end of the entry stays here.
    if (finale == TypeToucheDeValidation::tvRetour || finale == TypeToucheDeValidation::tvTabulationAvant)
        PasserAuChampSuivant(panel);
}

// Goes to the next usable control of FOrdre, starting again at the top after the last. With 30
// controls, the step from index 29 leads to (29 + 1) % 30 = 0. The loop stops before coming back
// to the starting control, so nothing happens when no other one can be used.
void TFicheAffichageInfosProfesseurIdent::PasserAuChampSuivant(QWidget* controle)
{
    const auto i = std::find(FOrdre.begin(), FOrdre.end(), controle);
    if (i == FOrdre.end())
        return;
    for (size_t k = 1; k < FOrdre.size(); ++k) {
        QWidget* w = FOrdre[(size_t(i - FOrdre.begin()) + k) % FOrdre.size()];
        // The parent is tested too: when the recruitment panel is hidden its fields are not hidden
        // themselves, yet they must be skipped.
        if (!w->isEnabled() || w->isHidden() || (w->parentWidget() != nullptr && w->parentWidget()->isHidden()))
            continue;
        // A value panel opens its entry at once, which lets the user type field after field.
        // Saisir refuses while FEnSaisie is true, so callers reset it before coming here.
        if (auto* panel = qobject_cast<TVokPanel*>(w)) {
            Saisir(panel);
        } else {
            w->setFocus();
        }
        return;
    }
}

// The editor receives no teacher, so the selection is read again after it closes. The sheet is
// filled whatever the result, which also brings in grades changed in the editor.
void TFicheAffichageInfosProfesseurIdent::BoutonGrade()
{
    TerminerSaisieEnCours(true);
    if (!Modifiable() || !ReactualiserSelectionProfesseur())
        return;
    ModifierCodeGradeProfesseurs();
    if (ReactualiserSelectionProfesseur())
        Remplir();
}

// Same course as BoutonGrade: end the entry, check, open the editor, then read the selection and
// fill again.
void TFicheAffichageInfosProfesseurIdent::BoutonModaliteAffectation()
{
    TerminerSaisieEnCours(true);
    if (!Modifiable() || !ReactualiserSelectionProfesseur())
        return;
    ModifierModaliteAffectationProfesseurs();
    if (ReactualiserSelectionProfesseur())
        Remplir();
}

// Same course as BoutonGrade, for the service terms.
void TFicheAffichageInfosProfesseurIdent::BoutonModaliteService()
{
    TerminerSaisieEnCours(true);
    if (!Modifiable() || !ReactualiserSelectionProfesseur())
        return;
    ModifierModaliteServiceProfesseurs();
    if (ReactualiserSelectionProfesseur())
        Remplir();
}

// Offers the disciplines in a selection box and writes the chosen one to the teacher who was
// current when it opened. Unlike the grade button, it does the writing itself.
void TFicheAffichageInfosProfesseurIdent::BoutonDiscipline()
{
    TerminerSaisieEnCours(true);
    if (!Modifiable() || !ReactualiserSelectionProfesseur() || cadre::Handle(TableDiscipline) == nullptr)
        return;
    const uint32_t professeur = ProfesseurCourant();
    // The label-then-code order; the placeholder first, shown as none.
    const std::vector<uint32_t> disciplines = cadre::NumerosDansIndex(TableDiscipline, 6);
    std::vector<std::string> lignes;
    // Stays -1, no line selected in advance, when the teacher's discipline is not in the index.
    int32_t preselection = -1;
    const uint32_t actuelle = ipi::Infos()->Discipline;
    for (size_t k = 0; k < disciplines.size(); ++k) {
        const uint32_t d = disciplines[k];
        lignes.push_back(d == DisciplineSansNom() ? TraduireCle("FicCoursAucune")
                                                  : NomDeDiscipline(d) + "   " + LibelleDeDiscipline(d));
        if (d == actuelle)
            preselection = int32_t(k);
    }
    int32_t ligne = -1;
    // Valid only if the box was confirmed and the line lies within the list; ligne is used as an
    // index just below.
    const bool valide = ChoisirTexteDansLaSelection(TraduireCle("FicRessoDisciplines"),
                                                    TraduireCle("FicRessoBoutonFermer"), lignes, ligne,
                                                    preselection) == 1 &&
                        ligne >= 0 && size_t(ligne) < disciplines.size();
    // The teacher is read again by his number after the box closes; the sheet is filled even after
    // a cancel, so its combos follow the table.
    if (ipi::LireAvecInfos(professeur)) {
        if (valide && ModifierDisciplineInfosProfesseur(disciplines[size_t(ligne)]))
            RafraichirListe();
        Remplir();
    }
}

// A click while an entry is open only ends that entry; the list of towns opens at the next click.
void TFicheAffichageInfosProfesseurIdent::BoutonVille()
{
    if (TerminerSaisieEnCours(true) || !Modifiable() || !ReactualiserSelectionProfesseur())
        return;
    const uint32_t professeur = ProfesseurCourant();
    // The list opens just under the button, hence the conversion of its lower left corner to
    // screen coordinates.
    const bool choisi = ChoisirVille(BtnVille->mapToGlobal(QPoint(0, BtnVille->height())));
    // Read straight after the choice, before the teacher's records are read again; used only if a
    // town was chosen.
    const uint32_t ville = EntreeCourante(TypeListeEdition::Villes);
    if (ipi::LireAvecInfos(professeur)) {
        if (choisi)
            ModifierVilleInfosProfesseur(ville);
        Remplir();
    }
}

// Same course as BoutonVille, for the countries.
void TFicheAffichageInfosProfesseurIdent::BoutonPays()
{
    if (TerminerSaisieEnCours(true) || !Modifiable() || !ReactualiserSelectionProfesseur())
        return;
    const uint32_t professeur = ProfesseurCourant();
    const bool choisi = ChoisirPays(BtnPays->mapToGlobal(QPoint(0, BtnPays->height())));
    const uint32_t pays = EntreeCourante(TypeListeEdition::Pays);
    if (ipi::LireAvecInfos(professeur)) {
        if (choisi)
            ModifierPaysInfosProfesseur(pays);
        Remplir();
    }
}

// ---- Showing ------------------------------------------------------------------------------------------

TFicheAffichageInfosProfesseurIdent* FicheInfosProfesseurIdent() { return ipi::Fiche; }
bool FicheIdentiteProfesseurAffichee() { return ipi::Affichee; }

void AfficherFicheIdentiteProfesseur(QWidget* hote, bool recrutement)
{
    // Nothing is done while a panel is already shown, even for another host:
    // MasquerFicheIdentiteProfesseur must come first.
    if (ipi::Affichee || hote == nullptr)
        return;
    if (ipi::Fiche != nullptr) {
        // Still waiting as a floating form: a fresh one takes its place.
        RetirerFicheFlottante(ipi::Fiche);
        // The withdrawal above takes the form as its argument, so it has to come before the
        // delete.
        delete ipi::Fiche;
        ipi::Fiche = nullptr;
    }
    // Set before the filling and the placing below, since both do nothing while it is false.
    ipi::Affichee = true;
    ipi::Fiche = new TFicheAffichageInfosProfesseurIdent;
    // Only this inner panel moves into the host. The sheet itself is not shown, but it must stay
    // alive because it owns the handlers and the state of the controls.
    QWidget* p = ipi::Fiche->PanelInfosProfesseurIdent;
    p->hide();
    p->setParent(hote);
    ipi::Fiche->PanelInfosRecrutement->setVisible(recrutement);
    // Without the recruitment part the content is only as high as the civil status, so the area
    // does not scroll over an empty space.
    ipi::Fiche->VokPanelIdentite->resize(ipi::Fiche->VokPanelIdentite->width(),
                                    ipi::Fiche->PanelEtatCivil->height() +
                                        (recrutement ? ipi::Fiche->PanelInfosRecrutement->height() : 0));
    ActualiserEtPlacerFicheIdentiteProfesseur();
    // Shown last, once filled and placed, so that no empty panel appears in the host.
    p->show();
}

void MasquerFicheIdentiteProfesseur()
{
    if (!ipi::Affichee || ipi::Fiche == nullptr)
        return;
    // The entry is ended while its panel is still in the host, before it is hidden and moved.
    TerminerSaisieEnCours(true);
    ipi::Fiche->PanelInfosProfesseurIdent->hide();
    // Given back to the sheet, because a widget left in the host would be destroyed along with it.
    ipi::Fiche->PanelInfosProfesseurIdent->setParent(ipi::Fiche);
    // setParent hides a widget; shown again, the panel is ready inside its own form.
    ipi::Fiche->PanelInfosProfesseurIdent->show();
    // The sheet is not freed here but handed over as a floating form; the callback clears the
    // pointer so that it does not outlive the form.
    EnregistrerFicheFlottante(ipi::Fiche, [] { ipi::Fiche = nullptr; });
    ipi::Affichee = false;
}

void ActualiserFicheIdentiteProfesseur()
{
    if (ipi::Affichee && ipi::Fiche != nullptr)
        ipi::Fiche->Remplir();
}

void PlacerFicheIdentiteProfesseur()
{
    if (!ipi::Affichee || ipi::Fiche == nullptr)
        return;
    QWidget* p = ipi::Fiche->PanelInfosProfesseurIdent;
    // The panel is placed only in a real host, not when it is back in its own sheet.
    if (QWidget* hote = p->parentWidget(); hote != nullptr && hote != ipi::Fiche) {
        // A margin of 5 on each side: a host of 400 by 300 gives 390 by 290. A host smaller than
        // 10 gives 0 rather than a negative size.
        p->setGeometry(5, 5, std::max(hote->width() - 10, 0), std::max(hote->height() - 10, 0));
        // The scroll area has no layout to follow the panel, so it is resized here each time.
        ipi::Fiche->ScrollBoxIdent->setGeometry(p->rect());
    }
}

// Filling does nothing without a teacher, but the placing is still done.
void ActualiserEtPlacerFicheIdentiteProfesseur()
{
    ActualiserFicheIdentiteProfesseur();
    PlacerFicheIdentiteProfesseur();
}
