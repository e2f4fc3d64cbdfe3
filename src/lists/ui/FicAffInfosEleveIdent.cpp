/*
 * Shows and edits the first selected student: identity, contact details, current year, options and
 * parts. AfficherInfosEleveIdent lends the inner panel to a host and RetirerInfosEleveIdent takes
 * it back, while the sheet object stays behind as its owner in waiting. Refreshing goes through
 * Actualiser to Remplir, which rebuilds the combo boxes and then reads the record. Edits go the
 * other way: ChoisirEleve makes the student current, then a Modifier function writes to that
 * current record. FMiseAJour keeps filling from being taken for an edit, and FEnSaisie keeps a
 * second entry from opening over the first.
 */
#include "lists/ui/FicAffInfosEleveIdent.h"

#include "lists/LignesListe.h"
#include "lists/NomenclaturesEditables.h"
#include "lists/WinAffEleve.h"
#include "lists/ui/FicLstEdition.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/WinAffMatiere.h"

#include "controls/forms/FichesFlottantes.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/calendar/SaisiesVOK.h"
#include "controls/lists/VclListe.h"
#include "controls/base/VclPanel.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/GenresRessources.h"
#include "model/records/OperationsEleves.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/TablesReference.h"
#include "model/records/WinLieu.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinPays.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>

// One set of hooks shared by all callers and created at the first call. An unset Formations hook
// is allowed: the formation combo then holds just its blank item.
CrochetsChoixNomenclatures& CrochetsDesChoixNomenclatures()
{
    static CrochetsChoixNomenclatures crochets;
    return crochets;
}

// Named, not anonymous: the batches of the build join the files of a folder.
namespace infos_eleve_ident {

constexpr uint8_t GenreEleves = 4;
constexpr int32_t NombreOptions = 12;

TFicheAffichageInfosEleveIdent* Fiche = nullptr;
// Separate from Fiche because a retired sheet still exists: Fiche can be set while this is false,
// which means the sheet waits as a floating form.
bool Affichee = false;

// The record number travels as the item's data in an unsigned type. SelectionnerReference searches
// with the same type and ReferenceDuCombo reads it back, so the three must change together.
void AjouterItem(QComboBox& combo, const std::string& texte, uint32_t reference)
{
    combo.addItem(QString::fromStdString(texte), QVariant::fromValue<uint>(reference));
}

// A table's records in the order of an index, with their texts, after an item for none.
void RemplirCombo(QComboBox& combo, const char* aucun, const cadre::Table& table, int32_t index,
                  std::string (*texte)(uint32_t))
{
    // Clearing and adding items moves the current index. Without the block, a connected combo
    // would report that as a choice by the user.
    const QSignalBlocker bloque(&combo);
    combo.clear();
    // A null key adds no item for none, an empty key adds a blank one, and another key adds its
    // translation. That item carries reference 0.
    if (aucun != nullptr)
        AjouterItem(combo, *aucun == 0 ? std::string() : TraduireCle(aucun), 0);
    // With the table closed, the combo keeps at most its item for none.
    if (cadre::Handle(table) == nullptr)
        return;
    for (uint32_t n : cadre::NumerosDansIndex(table, index))
        AjouterItem(combo, texte(n), n);
}

// The item holding the record; item 0 (the item of none) when absent, or no item when the combo has none.
void SelectionnerReference(QComboBox& combo, uint32_t reference, bool avecAucun)
{
    const QSignalBlocker bloque(&combo);
    // Reference 0 is not searched for, so it ends like an unknown one: item 0 when the combo has
    // an item for none, and no selection (-1) otherwise.
    const int32_t i = reference != 0 ? combo.findData(QVariant::fromValue<uint>(reference)) : -1;
    combo.setCurrentIndex(i >= 0 ? i : avecAucun ? 0 : -1);
}

std::string TexteRegime(uint32_t r)
{
    // The regime record that carries no label would show as an empty row, so a translated text
    // stands in for it.
    return r == RegimeSansLibelle() ? TraduireCle("WinAffEleveSansRegime") : LibelleLongRegime(r);
}
std::string TexteRegimeSortie(uint32_t r)
{
    if (r == RegimeSortieSansCode())
        return TraduireCle("WinAffEleveSansRegimeSortie");
    // A code "A" described as "Libre" reads "A - Libre"; without a description the code stands
    // alone.
    const std::string description = DescriptionRegimeSortie(r);
    return description.empty() ? CodeRegimeSortie(r) : CodeRegimeSortie(r) + " - " + description;
}

// Gives the student table's record, whose content depends on which student is current. The entry
// methods therefore call ChoisirEleve before reading through it.
TEleve* EleveUI() { return cadre::Article<TEleve>(TableEleve); }

// A stored short text: its length byte, then its characters.
std::string TexteStocke(const uint8_t* champ) { return cadre::LireTexte(champ, 0, uint16_t(champ[0] + 1)); }

// A panel's text: one blank before the value, as the sheet writes them.
QString AvecBlanc(const std::string& texte) { return texte.empty() ? QString() : " " + QString::fromStdString(texte); }

void Refuser(const char* cle)
{
    QApplication::beep();
    AfficherMessage(true, TraduireCle(cle), "", 0, BoutonsMessage::OK, nullptr, 0, 0, 0, true);
}

} // namespace infos_eleve_ident

using namespace infos_eleve_ident;

// ---- Combo boxes --------------------------------------------------------------------------------------

void RemplirComboVilles(QComboBox& combo) { RemplirCombo(combo, "WinConstAucune", TableVille, 3, LibelleVille); }
void SelectionnerVille(QComboBox& combo, uint32_t ville) { SelectionnerReference(combo, ville, true); }
void RemplirComboPays(QComboBox& combo, bool avecAucun)
{
    RemplirCombo(combo, avecAucun ? "WinConstAucun" : nullptr, TablePays, 3, NomPays);
}
void SelectionnerPays(QComboBox& combo, uint32_t pays, bool avecAucun) { SelectionnerReference(combo, pays, avecAucun); }
void RemplirComboNationalites(QComboBox& combo)
{
    // Nationalities are country records too: the same table as the countries, read through another
    // index and with another text. The reference stored for a nationality is thus a country's.
    RemplirCombo(combo, "WinConstAucune", TablePays, 5, NationalitePays);
}
void SelectionnerNationalite(QComboBox& combo, uint32_t pays) { SelectionnerReference(combo, pays, true); }
void RemplirComboLieux(QComboBox& combo) { RemplirCombo(combo, "WinConstAucun", TableLieu, 3, LibelleLieu); }
void SelectionnerLieu(QComboBox& combo, uint32_t lieu) { SelectionnerReference(combo, lieu, true); }
void RemplirComboFormations(QComboBox& combo)
{
    // Formations come from a hook as pairs of reference and label, not from a table index, so this
    // combo is filled by hand under the same signal block.
    const QSignalBlocker bloque(&combo);
    combo.clear();
    AjouterItem(combo, "", 0);
    if (const auto& f = CrochetsDesChoixNomenclatures().Formations)
        for (const auto& [mef, libelle] : f())
            AjouterItem(combo, libelle, mef);
}
void SelectionnerFormation(QComboBox& combo, uint32_t mef) { SelectionnerReference(combo, mef, true); }
// Regimes and exit regimes get no item for none. A student whose reference is not found shows an
// empty combo, and the change handlers ignore that state.
void RemplirComboRegimes(QComboBox& combo) { RemplirCombo(combo, nullptr, TableRegime, 3, TexteRegime); }
void SelectionnerRegime(QComboBox& combo, uint32_t regime) { SelectionnerReference(combo, regime, false); }
void RemplirComboRegimesSortie(QComboBox& combo)
{
    RemplirCombo(combo, nullptr, TableRegimeSortie, 3, TexteRegimeSortie);
}
void SelectionnerRegimeSortie(QComboBox& combo, uint32_t regime) { SelectionnerReference(combo, regime, false); }

uint32_t ReferenceDuCombo(const QComboBox& combo)
{
    // No selection and the item for none both give 0, so a caller cannot tell them apart from the
    // result.
    return combo.currentIndex() < 0 ? 0 : combo.currentData().toUInt();
}

// ---- The sheet ---------------------------------------------------------------------------------------

namespace infos_eleve_ident {

QLabel* Etiquette(QWidget* parent, const char* cle, int32_t x, int32_t y, int32_t largeur = 110)
{
    auto* l = new QLabel(TexteTraduit(cle), parent);
    l->setGeometry(x, y + 2, largeur, 16);
    return l;
}
template <class W>
W* Place(W* w, int32_t x, int32_t y, int32_t largeur, int32_t hauteur = 21)
{
    w->setGeometry(x, y, largeur, hauteur);
    return w;
}

// Row r (1 to 12) of the options list from a grid row.
int32_t RangDeLigne(const TVokCustomList* liste, int32_t ligne) { return ligne - liste->FixedRows() + 1; }

} // namespace infos_eleve_ident

// Builds the whole sheet once, with fixed positions. The order counts: the combo boxes exist
// before the buttons placed beside them, the panels before the event filter that compares against
// them, and the handlers before the first filling.
TFicheAffichageInfosEleveIdent::TFicheAffichageInfosEleveIdent(QWidget* parent) : QWidget(parent)
{
    // Raised for the whole construction so that the handlers connected below write nothing while
    // the combo boxes are first filled; lowered on the last line.
    FMiseAJour = true;
    // The mode is frozen here for the options list, whose columns receive their entry routine
    // once. Actualiser reads the mode again for the other controls.
    FConsultationACreation = cadre::ModeConsultation();
    PanelInfosEleveIdent = new QWidget(this);
    PanelInfosEleveIdent->setObjectName("PanelInfosEleveIdent");
    // Stays hidden until a host receives it. This panel is what gets moved, not the sheet itself.
    PanelInfosEleveIdent->hide();
    PanelEleveIdent = new QWidget(PanelInfosEleveIdent);
    PanelEleveIdent->setGeometry(0, 0, 890, 330);
    PanelInfosEleveIdent->resize(890, 330);

    GroupBoxIdentite = Place(new QGroupBox(TexteTraduit("FicAffInfosEleveIdentiteEleve"), PanelEleveIdent), 4, 2, 400,
                             322);
    QWidget* g = GroupBoxIdentite;
    Etiquette(g, "WinConstNom", 8, 20);
    VokPanelNom = ChampEnCreux(g, 120, 20, 200);
    Etiquette(g, "FicAffInfosEleveIdentPrenoms", 8, 42);
    VokPanelPrenoms = ChampEnCreux(g, 120, 42, 88);
    VokPanelPrenom2 = ChampEnCreux(g, 210, 42, 88);
    VokPanelPrenom3 = ChampEnCreux(g, 300, 42, 88);
    Etiquette(g, "FicAffInfosEleveIdentDateNaiss", 8, 64);
    VokPanelDateNaissance = ChampEnCreux(g, 120, 64, 90);
    LabelLieuNaissance = Etiquette(g, "FicAffInfosEleveIdentLieuNaiss", 8, 86);
    CBLieuNaissance = Place(new QComboBox(g), 120, 86, 240);
    LabelNationalite = Etiquette(g, "FicAffInfosEleveIdentNationalite", 8, 108);
    CBNationalite = Place(new QComboBox(g), 120, 108, 240);
    // The two radio buttons have this box as parent, which makes them one exclusive group of their
    // own.
    GroupBoxSexe = Place(new QGroupBox(TexteTraduit("FicAffInfosEleveIdentSexe"), g), 8, 130, 380, 38);
    RBMasculin = Place(new QRadioButton(TexteTraduit("FicAffInfosEleveIdentMasculin"), GroupBoxSexe), 10, 16, 120, 18);
    RBFeminin = Place(new QRadioButton(TexteTraduit("FicAffInfosEleveIdentFeminin"), GroupBoxSexe), 140, 16, 120, 18);
    Etiquette(g, "FicAffInfosEleveIdentNumNational", 8, 172);
    VokPanelNumeroNational = ChampEnCreux(g, 120, 172, 110);
    Etiquette(g, "FicAffInfosEleveIdentEmail", 8, 194);
    VokPanelEmail = ChampEnCreux(g, 120, 194, 268);
    Etiquette(g, "FicAffInfosEleveIdentPortable", 8, 216);
    MaskPortable = Place(new QLineEdit(g), 120, 216, 130, 19);
    // Six pairs of optional digits, with "-" shown in the empty places. The text read back still
    // holds the separators, which QuitterPortable strips.
    MaskPortable->setInputMask("00 00 00 00 00 00;-");
    CheckBoxSMS = Place(new QCheckBox(TexteTraduit("FicAffInfosEleveIdentSMS"), g), 260, 216, 128, 19);
    Etiquette(g, "FicAffInfosEleveIdentAdresse", 8, 238);
    // Two rows of two fields: i / 2 gives rows 0, 0, 1, 1, so y is 238, 238, 258, 258. Fields 1
    // and 3 are then moved to the right-hand column, since the loop puts all four at x 120.
    for (int i = 0; i < 4; ++i)
        VokPanelAdresse[i] = ChampEnCreux(g, 120, 238 + 20 * (i / 2), 133);
    VokPanelAdresse[1]->move(255, 238);
    VokPanelAdresse[3]->move(255, 258);
    Etiquette(g, "FicAffInfosEleveIdentCodePostal", 8, 280, 50);
    VokPanelCP = ChampEnCreux(g, 60, 280, 50);
    Etiquette(g, "FicAffInfosEleveIdentVille", 120, 280, 40);
    ComboBoxVille = Place(new QComboBox(g), 160, 280, 205);
    LabelPays = Etiquette(g, "FicAffInfosEleveIdentPays", 8, 300, 50);
    ComboBoxPays = Place(new QComboBox(g), 60, 300, 305);

    GroupBoxAnneeEnCours =
        Place(new QGroupBox(TexteTraduit("FicAffInfosEleveIdentAnneeEnCours"), PanelEleveIdent), 408, 2, 478, 322);
    QWidget* a = GroupBoxAnneeEnCours;
    Etiquette(a, "WinConstClasses", 8, 20, 100);
    VokPanelClasse = ChampEnCreux(a, 110, 20, 120);
    Etiquette(a, "FicAffInfosEleveIdentFormation", 8, 42, 100);
    CBFormationAC = Place(new QComboBox(a), 110, 42, 240);
    CBEleveRedoublant = Place(new QCheckBox(TexteTraduit("FicAffInfosEleveIdentEleveRedoublant"), a), 110, 64, 200, 19);
    Etiquette(a, "FicAffInfosEleveIdentRegime", 8, 86, 100);
    CBRegime = Place(new QComboBox(a), 110, 86, 240);
    Etiquette(a, "FicAffInfosEleveIdentRegimeSortie", 8, 108, 100);
    CBRegimeSortie = Place(new QComboBox(a), 110, 108, 240);
    Etiquette(a, "FicAffInfosEleveIdentOptions", 8, 132, 200);
    ListeOptions = new TQxSkinListe(a);
    ListeOptions->setGeometry(8, 148, 250, 170);
    Etiquette(a, "WinConstParties", 264, 132, 100);
    ListeParties = new TQxSkinListe(a);
    ListeParties->setGeometry(264, 148, 193, 170);

    // The seven three-dot buttons, beside their combo boxes.
    const std::pair<QWidget*, QComboBox*> places[7] = {{g, CBLieuNaissance}, {g, CBNationalite}, {g, ComboBoxPays},
                                                       {g, ComboBoxVille},   {a, CBFormationAC}, {a, CBRegime},
                                                       {a, CBRegimeSortie}};
    // Position i in the table above becomes button i + 1, the number Bouton switches on. The
    // formation combo is at index 4 and so answers as button 5; reordering the table without the
    // switch would open the wrong list.
    for (int i = 0; i < 7; ++i) {
        auto* b = new TQxFlatBoutonImage(places[i].first);
        // The button reads a strip of its five states; the picture is one state: drawn five times.
        static const QImage bande = [] {
            const QImage points = ChargerImageRessource(TClasseGraphique::Bitmap, "Btn3Points");
            // Five copies side by side: a picture 12 pixels wide gives a strip of 60, with copies
            // at 0, 12, 24, 36 and 48. The strip is static, built for the first button and reused
            // by the others.
            QImage strip(points.width() * 5, points.height(), QImage::Format_RGB32);
            QPainter peintre(&strip);
            for (int k = 0; k < 5; ++k)
                peintre.drawImage(k * points.width(), 0, points);
            return strip;
        }();
        b->AffecterImage(&bande, false);
        // right() is the last pixel inside the combo: one at x 120 with width 240 ends at 359, so
        // its button goes to 363.
        b->move(places[i].second->geometry().right() + 4, places[i].second->y() + 2);
        b->OnClick = [this, i](QObject*) { Bouton(i + 1); };
        Boutons[i] = b;
    }

    // The options: the rank as the row title, then the subject's code and label.
    ListeOptions->AjouterColonne(
        "1", 90, nullptr, nullptr,
        [](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            if (p == nullptr)
                return;
            QFont f = p->font();
            f.setBold(true);
            p->setFont(f);
            p->setPen(Qt::black);
            DessinerTexteCellule(*p, rect, 3, 2,
                                 TexteTraduit("FicAffInfosEleveIdentOption") + " " +
                                     QString::number(RangDeLigne(l, ligne)),
                                 DT_LEFT | DT_SINGLELINE);
        },
        nullptr, "");
    // Adds two columns from one body, the code (48 wide) and then the label (80 wide). The lambdas
    // capture the flag by value because the list calls them long after the loop has ended.
    for (const bool code : {true, false}) {
        auto cellule = [code](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            // The subject is looked up again at every paint and nothing is cached, so a repaint is
            // enough to show a changed option. A rank without a subject gives 0 and an empty cell.
            const uint32_t m = MatiereDeEleveAuRang(EleveAffiche(), static_cast<uint32_t>(RangDeLigne(l, ligne)));
            if (p != nullptr)
                DessinerTexteCellule(*p, rect, 3, 2,
                                     QString::fromStdString(m == 0 ? std::string()
                                                            : code ? CodeMatiere(m)
                                                                   : LibelleMatiere(m)),
                                     DT_LEFT | DT_SINGLELINE);
        };
        auto titre = [code](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            if (p == nullptr)
                return;
            if (!l->isEnabled())
                p->setPen(Qt::gray);
            DessinerTexteCellule(*p, rect, 3, 2, TexteTraduit(code ? "WinConstCode" : "WinConstLibelle"),
                                 DT_CENTER | DT_SINGLELINE);
        };
        auto saisie = [this](TVokStringList* l, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
            // The cell has no editor of its own: the entry is the subject window opened by
            // EditerOption for the rank of this row.
            continuer = false;
            EditerOption(RangDeLigne(l, ligne));
        };
        // A sheet built in consultation mode gets an empty routine, so its cells offer no entry.
        // EditerOption tests the same flag again.
        ListeOptions->AjouterColonne(code ? "2" : "3", code ? 48 : 80, titre, nullptr, cellule,
                                     FConsultationACreation ? TRoutineSaisieColonne{} : TRoutineSaisieColonne(saisie),
                                     "");
    }
    ListeOptions->Liste()->SetFixedCols(1);
    ListeOptions->Liste()->SetVokOptions(FConsultationACreation ? 0 : AvecModification);
    ListeParties->AjouterColonne(
        "1", 188, nullptr, nullptr,
        [this](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            // The cast to an unsigned type makes a row above the first one a huge index, so the
            // single comparison with size() rejects both ends.
            const size_t i = static_cast<size_t>(ligne - l->FixedRows());
            if (p != nullptr && i < FParties.size())
                DessinerTexteCellule(*p, rect, 3, 2,
                                     QString::fromStdString(NomRessourceEx(FParties[i].first, FParties[i].second, 0, 0)),
                                     DT_LEFT | DT_SINGLELINE);
        },
        nullptr, "");
    ListeParties->Liste()->SetFixedRows(0);
    ListeParties->Liste()->SetVokOptions(0);

    // The fields open their entry on a double click (a click for the given names, address and postcode).
    auto* filtre = new TFiltreEvenements([this](QObject* o, QEvent* e) {
        // The two kinds of event serve different fields, and other events return false so that the
        // panels handle them as usual.
        const bool double_ = e->type() == QEvent::MouseButtonDblClick;
        const bool relache = e->type() == QEvent::MouseButtonRelease;
        if (!double_ && !relache)
            return false;
        // A double click on a given name, address line or postcode falls through to false here,
        // because those fields already answer the release of the first click.
        if (double_) {
            if (o == VokPanelNom)
                SaisirNom();
            else if (o == VokPanelDateNaissance)
                SaisirDateNaissance();
            else if (o == VokPanelEmail)
                SaisirEmail();
            else if (o == VokPanelNumeroNational)
                SaisirNumeroNational();
            else
                return false;
            return true;
        }
        const TVokPanel* prenoms[3] = {VokPanelPrenoms, VokPanelPrenom2, VokPanelPrenom3};
        for (int i = 0; i < 3; ++i)
            if (o == prenoms[i]) {
                SaisirPrenom(i + 1);
                return true;
            }
        for (int i = 0; i < 5; ++i)
            if (o == (i < 4 ? VokPanelAdresse[i] : VokPanelCP)) {
                // A click that ends the open entry opens none.
                if (!TerminerSaisieEnCours(false))
                    SaisirAdresse(i + 1);
                return true;
            }
        return false;
    });
    // Installing a filter gives no ownership to the watched widgets; the sheet as parent is what
    // deletes it.
    filtre->setParent(this);
    for (QWidget* w : {static_cast<QWidget*>(VokPanelNom), static_cast<QWidget*>(VokPanelPrenoms),
                       static_cast<QWidget*>(VokPanelPrenom2), static_cast<QWidget*>(VokPanelPrenom3),
                       static_cast<QWidget*>(VokPanelDateNaissance), static_cast<QWidget*>(VokPanelEmail),
                       static_cast<QWidget*>(VokPanelNumeroNational), static_cast<QWidget*>(VokPanelCP),
                       static_cast<QWidget*>(VokPanelAdresse[0]), static_cast<QWidget*>(VokPanelAdresse[1]),
                       static_cast<QWidget*>(VokPanelAdresse[2]), static_cast<QWidget*>(VokPanelAdresse[3])})
        w->installEventFilter(filtre);

    // clicked is emitted for the user's action and not for setChecked, so filling the sheet does
    // not write the sex back.
    connect(RBMasculin, &QRadioButton::clicked, this, [this] { ChoisirSexe(false); });
    connect(RBFeminin, &QRadioButton::clicked, this, [this] { ChoisirSexe(true); });
    connect(MaskPortable, &QLineEdit::editingFinished, this, [this] { QuitterPortable(); });
    connect(MaskPortable, &QLineEdit::returnPressed, this, [this] { CheckBoxSMS->setFocus(); });
    connect(CheckBoxSMS, &QCheckBox::clicked, this, [this](bool avec) { ChangerSMS(avec); });
    connect(CBEleveRedoublant, &QCheckBox::clicked, this, [this](bool r) { ChangerRedoublant(r); });
    // Connects a combo to the function that writes its field. rafraichir asks for the list to be
    // redrawn after a successful change; sansAucun marks combos without an item for none, where
    // index -1 is an empty display and not a choice of 0.
    const auto changement = [this](QComboBox* combo, bool (*modifier)(uint32_t), bool rafraichir, bool sansAucun) {
        connect(combo, &QComboBox::currentIndexChanged, this, [=, this](int item) {
            if (FMiseAJour || (sansAucun && item < 0) || !ChoisirEleve())
                return;
            // The write stands first in the condition so that it takes place even when no refresh
            // is wanted.
            if (modifier(ReferenceDuCombo(*combo)) && rafraichir)
                ActualiserListeEleves();
        });
    };
    changement(CBLieuNaissance, ModifierLieuEleveCourant, false, false);
    changement(CBNationalite, ModifierPaysNatEleveCourant, false, false);
    changement(ComboBoxPays, ModifierPaysEleveCourant, false, false);
    changement(ComboBoxVille, ModifierVilleEleveCourant, false, false);
    // The formation and the two regimes refresh the list after a change; the four identity combos
    // above do not. Bouton follows the same division with its test on numbers 5 and up.
    changement(CBFormationAC, ModifierMEFEleveCourant, true, false);
    changement(CBRegime, ModifierRegimeEleveCourant, true, true);
    changement(CBRegimeSortie, ModifierRegimeSortieEleveCourant, true, true);

    RemplirCombos();
    FMiseAJour = false;
}

TFicheAffichageInfosEleveIdent::~TFicheAffichageInfosEleveIdent()
{
    // Cleared only if it still names this sheet, so that destroying another one does not lose the
    // sheet in use.
    if (Fiche == this)
        Fiche = nullptr;
}

uint32_t TFicheAffichageInfosEleveIdent::EleveAffiche()
{
    const TListeCardinaux& s = InfosGenre(GenreEleves).Selection;
    // With several students selected the first one is shown and edited; 0 means that there is
    // none.
    return s.Nombre > 0 ? s.Elements[0] : 0;
}

// Makes the displayed student the current record, which the Modifier functions act on. It has to
// be called again after any window or entry, since the current record may have moved meanwhile.
// False when nothing is selected or the record cannot be made current, and callers then write
// nothing.
bool TFicheAffichageInfosEleveIdent::ChoisirEleve()
{
    const uint32_t e = EleveAffiche();
    return e != 0 && RendreEleveCourant(e);
}

void TFicheAffichageInfosEleveIdent::ActualiserListeEleves()
{
    // Refreshes the display of the current genre, which need not be the student list when the
    // sheet is hosted elsewhere.
    InfosGenre(GenreCourant()).Affichage->Actualiser(true);
}

void TFicheAffichageInfosEleveIdent::Refus() { Refuser("FicAffInfosEleveIdentEleveExisteDeja"); }

// A freshly filled combo may stand on its first item whoever the student is, so Remplir sets the
// indexes after this call.
void TFicheAffichageInfosEleveIdent::RemplirCombos()
{
    RemplirComboLieux(*CBLieuNaissance);
    RemplirComboNationalites(*CBNationalite);
    RemplirComboPays(*ComboBoxPays, true);
    RemplirComboVilles(*ComboBoxVille);
    RemplirComboFormations(*CBFormationAC);
    RemplirComboRegimes(*CBRegime);
    RemplirComboRegimesSortie(*CBRegimeSortie);
}

// Reads the consultation mode at each refresh, sets what may be touched or seen, and then fills. A
// disabled parent keeps its children disabled, so without a student the whole panel is inactive
// whatever the loop below sets.
void TFicheAffichageInfosEleveIdent::Actualiser()
{
    const uint32_t eleve = EleveAffiche();
    PanelEleveIdent->setEnabled(eleve != 0);
    const bool consultation = cadre::ModeConsultation();
    // findChildren goes down through nested widgets, so the radio buttons inside the sex box are
    // reached as well.
    for (QWidget* w : {static_cast<QWidget*>(GroupBoxIdentite), static_cast<QWidget*>(GroupBoxAnneeEnCours)})
        for (QWidget* enfant : w->findChildren<QWidget*>())
            enfant->setEnabled(!consultation);
    for (TQxFlatBoutonImage* b : Boutons)
        b->setVisible(!consultation);
    for (QWidget* w : {static_cast<QWidget*>(LabelLieuNaissance), static_cast<QWidget*>(CBLieuNaissance),
                       static_cast<QWidget*>(LabelNationalite), static_cast<QWidget*>(CBNationalite),
                       static_cast<QWidget*>(ComboBoxPays)})
        w->setVisible(!consultation);
    Remplir();
}

// Empties every field before reading the student, so nothing of the previous one remains when
// there is no student or the record is not read. The combo boxes are rebuilt first because the
// selections further down search their items.
void TFicheAffichageInfosEleveIdent::Remplir()
{
    // Setting the indexes to -1 below does emit change signals. Without this flag the handlers
    // would write empty references into the student being displayed.
    FMiseAJour = true;
    RemplirCombos();
    for (TVokPanel* p : {VokPanelNom, VokPanelPrenoms, VokPanelPrenom2, VokPanelPrenom3, VokPanelDateNaissance,
                         VokPanelNumeroNational, VokPanelEmail, VokPanelCP, VokPanelClasse, VokPanelAdresse[0],
                         VokPanelAdresse[1], VokPanelAdresse[2], VokPanelAdresse[3]})
        p->SetCaption(QString());
    for (QComboBox* c : {CBLieuNaissance, CBNationalite, ComboBoxPays, ComboBoxVille, CBFormationAC, CBRegime,
                         CBRegimeSortie})
        c->setCurrentIndex(-1);
    for (QCheckBox* c : {CheckBoxSMS, CBEleveRedoublant})
        c->setChecked(false);
    // Both buttons off: one group holds them, so it lets go for a moment.
    for (QRadioButton* r : {RBMasculin, RBFeminin}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    MaskPortable->clear();
    FParties.clear();
    TEleve* e = EleveUI();
    const uint32_t eleve = EleveAffiche();
    // The fields are set inside the callback alone; if it is not run, the sheet stays blank as
    // prepared above.
    SurArticleLu(e, eleve, false, [&] {
        VokPanelNom->SetCaption(AvecBlanc(TexteStocke(e->Nom)));
        VokPanelPrenoms->SetCaption(AvecBlanc(TexteStocke(e->Prenom)));
        VokPanelPrenom2->SetCaption(AvecBlanc(TexteStocke(e->Prenom2)));
        VokPanelPrenom3->SetCaption(AvecBlanc(TexteStocke(e->Prenom3)));
        VokPanelNumeroNational->SetCaption(AvecBlanc(TexteStocke(e->NumeroNational)));
        // A date of 0 means no birth date and leaves the field empty.
        if (e->Date > 0)
            VokPanelDateNaissance->SetCaption(AvecBlanc(DateToStr(e->Date)));
        VokPanelEmail->SetCaption(AvecBlanc(TexteStocke(e->Email)));
        SelectionnerLieu(*CBLieuNaissance, e->Lieu);
        SelectionnerNationalite(*CBNationalite, e->PaysNat);
        SelectionnerPays(*ComboBoxPays, e->Pays, true);
        SelectionnerVille(*ComboBoxVille, e->Ville);
        SelectionnerFormation(*CBFormationAC, e->MEF);
        SelectionnerRegime(*CBRegime, e->Regime);
        SelectionnerRegimeSortie(*CBRegimeSortie, e->RegimeSortie);
        (e->Sexe != 0 ? RBFeminin : RBMasculin)->setChecked(true);
        CBEleveRedoublant->setChecked(e->Redoublant != 0);
        CheckBoxSMS->setChecked(e->AvecSMS != 0);
        MaskPortable->setText(QString::fromStdString(TexteStocke(e->Telephone)));
        // The address lines and the postcode are shown without the leading blank that the other
        // panels get.
        for (int i = 0; i < 4; ++i)
            VokPanelAdresse[i]->SetCaption(QString::fromStdString(
                TexteStocke(i == 0 ? e->Adresse1 : i == 1 ? e->Adresse2 : i == 2 ? e->Adresse3 : e->Adresse4)));
        VokPanelCP->SetCaption(QString::fromStdString(TexteStocke(e->CodePostal)));
        const uint32_t classe = ClasseDeEleve(eleve);
        if (classe != 0)
            VokPanelClasse->SetCaption(AvecBlanc(NomClasse(classe)));
        // Each part is kept with its genre, 3, because the drawing routine of the parts list asks
        // for a resource name by genre and number.
        for (uint32_t partie : PartiesDeEleve(eleve))
            FParties.emplace_back(uint8_t(3), partie);
        return true;
    });
    ActualiserOptions();
    ListeParties->InitialiserLignes(static_cast<int32_t>(FParties.size()), 0, 0);
    // The column takes 188. Up to five parts the list is 193 wide, its width at construction; from
    // six on it is 209, which leaves more room beside the column.
    ListeParties->resize(188 + (FParties.size() >= 6 ? 21 : 5), ListeParties->height());
    // Lowered last, once no control is changed any more; lowering it earlier would let the
    // remaining changes pass for edits.
    FMiseAJour = false;
}

void TFicheAffichageInfosEleveIdent::ActualiserOptions()
{
    // A student gets twelve rows even with fewer options, because clicking an empty row is how an
    // option is placed at that rank. Without a student the list has no row.
    ListeOptions->InitialiserLignes(EleveAffiche() != 0 ? NombreOptions : 0, 0, 0);
    ListeOptions->ViderSelection();
    ListeOptions->Liste()->update();
}

// Runs one text entry over a panel. valider receives the text and whether to go on to the next
// field, which is so when the entry ended with Return or a forward tab. It is called only if the
// entry was accepted and the student could be made current again, so it can write at once.
void TFicheAffichageInfosEleveIdent::EntreeTexte(TVokPanel* panel, int32_t longueur, const std::string& valeur,
                                                 const std::function<void(const std::string&, bool)>& valider)
{
    // One entry at a time, and none in consultation mode.
    if (FEnSaisie || cadre::ModeConsultation())
        return;
    FEnSaisie = true;
    std::string texte = valeur;
    TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
    const bool valide = SaisirTexte(panel, TypeDonnee::Texte, panel->rect(), longueur, true, false, false,
                                    ToucheValidationRetourTabulation, finale, texte);
    // Lowered before valider runs: valider may open the next field through this same method, which
    // would refuse while the flag is up.
    FEnSaisie = false;
    // The record is chosen again because the current student may have changed while the entry was
    // open.
    if (valide && ChoisirEleve())
        valider(texte, finale == TypeToucheDeValidation::tvRetour ||
                           finale == TypeToucheDeValidation::tvTabulationAvant);
}

void TFicheAffichageInfosEleveIdent::SaisirNom()
{
    // The student must be current before the stored name is read as the starting text.
    if (!ChoisirEleve())
        return;
    EntreeTexte(VokPanelNom, 26, TexteStocke(EleveUI()->Nom), [this](const std::string& texte, bool suivant) {
        if (!ModifierNomEleveCourant(texte)) {
            Refus();
            return;
        }
        // The caption comes from the record and not from the typed text, so it shows what was
        // really stored.
        VokPanelNom->SetCaption(AvecBlanc(TexteStocke(EleveUI()->Nom)));
        ActualiserListeEleves();
        if (suivant)
            SaisirPrenom(1);
    });
}

// Edits given name 1, 2 or 3. Moving on leads from 1 to 2, from 2 to 3, and from 3 to the birth
// date.
void TFicheAffichageInfosEleveIdent::SaisirPrenom(int32_t tag)
{
    // The tag indexes the three arrays below as tag - 1, hence the range test.
    if (!ChoisirEleve() || tag < 1 || tag > 3)
        return;
    TVokPanel* panels[3] = {VokPanelPrenoms, VokPanelPrenom2, VokPanelPrenom3};
    TEleve* e = EleveUI();
    // Pointers into the record, not copies of the texts: read again after the write, they give the
    // stored value for the caption.
    uint8_t* champs[3] = {e->Prenom, e->Prenom2, e->Prenom3};
    bool (*modifier[3])(std::string_view) = {ModifierPrenomEleveCourant, ModifierPrenom2EleveCourant,
                                             ModifierPrenom3EleveCourant};
    EntreeTexte(panels[tag - 1], 26, TexteStocke(champs[tag - 1]), [=, this](const std::string& texte, bool suivant) {
        if (!modifier[tag - 1](texte)) {
            Refus();
            return;
        }
        panels[tag - 1]->SetCaption(AvecBlanc(TexteStocke(champs[tag - 1])));
        // The second and third given names do not refresh the list.
        if (tag == 1)
            ActualiserListeEleves();
        if (suivant) {
            if (tag < 3)
                SaisirPrenom(tag + 1);
            else
                SaisirDateNaissance();
        }
    });
}

void TFicheAffichageInfosEleveIdent::SaisirDateNaissance()
{
    // This entry does not go through EntreeTexte, so it makes the same checks and handles
    // FEnSaisie itself.
    if (FEnSaisie || cadre::ModeConsultation() || !ChoisirEleve())
        return;
    const double aujourdhui = std::floor(Today());
    // The entry needs a starting date, so a student without one begins on today. If today is day
    // 45000 and it is accepted unchanged, the test below finds 45000 again and stores 0, so no
    // date is invented.
    double date = EleveUI()->Date > 0 ? EleveUI()->Date : aujourdhui;
    bool modifie = false;
    FEnSaisie = true;
    const bool valide = SaisirDate(VokPanelDateNaissance, VokPanelDateNaissance->rect(), date, modifie);
    FEnSaisie = false;
    // As with the text entries, the student is made current again before the write.
    if (!valide || !ChoisirEleve())
        return;
    // Today stands for "no date": a date entry opened on a student without one shows it.
    if (!ModifierDateEleveCourant(std::floor(date) == aujourdhui ? 0 : date)) {
        Refus();
        return;
    }
    VokPanelDateNaissance->SetCaption(EleveUI()->Date > 0 ? AvecBlanc(DateToStr(EleveUI()->Date)) : QString());
    ActualiserListeEleves();
}

void TFicheAffichageInfosEleveIdent::SaisirEmail()
{
    if (!ChoisirEleve())
        return;
    // The request to move on is ignored here: the chain of fields does not pass through the
    // e-mail.
    EntreeTexte(VokPanelEmail, 61, TexteStocke(EleveUI()->Email), [this](const std::string& texte, bool) {
        if (!ModifierEmailEleveCourant(texte)) {
            Refus();
            return;
        }
        VokPanelEmail->SetCaption(AvecBlanc(TexteStocke(EleveUI()->Email)));
    });
}

void TFicheAffichageInfosEleveIdent::SaisirNumeroNational()
{
    if (!ChoisirEleve())
        return;
    EntreeTexte(VokPanelNumeroNational, 13, TexteStocke(EleveUI()->NumeroNational),
                [this](const std::string& texte, bool) {
                    // The search leaves out the student being edited, so typing the same number
                    // again is no conflict. An empty number is not searched for, and several
                    // students may therefore have none.
                    if (!texte.empty() && AutreEleveDeNumeroNational(NumeroEleveCourant(), texte)) {
                        Refuser("FicAffInfosEleveIdentEleveNumeroNationalExisteDeja");
                        return;
                    }
                    // A refused write gives no message and leaves the caption as it was.
                    if (ModifierNumeroNationalEleveCourant(texte)) {
                        VokPanelNumeroNational->SetCaption(AvecBlanc(TexteStocke(EleveUI()->NumeroNational)));
                        ActualiserListeEleves();
                    }
                });
}

void TFicheAffichageInfosEleveIdent::SaisirAdresse(int32_t ligne)
{
    if (!ChoisirEleve() || ligne < 1 || ligne > 5)
        return;
    TEleve* e = EleveUI();
    uint8_t* champs[5] = {e->Adresse1, e->Adresse2, e->Adresse3, e->Adresse4, e->CodePostal};
    bool (*modifier[5])(std::string_view) = {ModifierAdresse1EleveCourant, ModifierAdresse2EleveCourant,
                                             ModifierAdresse3EleveCourant, ModifierAdresse4EleveCourant,
                                             ModifierCodePostalEleveCourant};
    TVokPanel* panel = ligne <= 4 ? VokPanelAdresse[ligne - 1] : VokPanelCP;
    EntreeTexte(panel, ligne <= 4 ? 32 : 5, TexteStocke(champs[ligne - 1]),
                [=, this](const std::string& texte, bool suivant) {
                    // An unchanged text is not written, and the caption changes only after a
                    // successful write. The move to the next line below does not depend on either.
                    if (texte != TexteStocke(champs[ligne - 1]) && modifier[ligne - 1](texte))
                        panel->SetCaption(QString::fromStdString(TexteStocke(champs[ligne - 1])));
                    if (suivant && ligne < 5)
                        SaisirAdresse(ligne + 1);
                });
}

void TFicheAffichageInfosEleveIdent::ChoisirSexe(bool feminin)
{
    if (FMiseAJour || FEnSaisie || !ChoisirEleve())
        return;
    // Stored as 1 for feminine and 0 for masculine, which matches the way Remplir picks the
    // button.
    if (ModifierSexeEleveCourant(feminin ? 1 : 0))
        ActualiserListeEleves();
}

void TFicheAffichageInfosEleveIdent::QuitterPortable()
{
    if (FMiseAJour || !ChoisirEleve())
        return;
    // The mask's blanks and separators go: the digits are stored bare.
    const std::string chiffres = NormaliserTelephone(MaskPortable->text().toStdString());
    // Called whenever editing of the field ends, even without a change, so the comparison avoids a
    // needless write. Both sides are bare digits: "06 12" typed in the mask is compared as "0612".
    if (chiffres != TexteStocke(EleveUI()->Telephone))
        ModifierTelephoneEleveCourant(chiffres);
}

void TFicheAffichageInfosEleveIdent::ChangerSMS(bool avec)
{
    if (!FMiseAJour && ChoisirEleve())
        ModifierAvecSMSEleveCourant(avec ? 1 : 0);
}

void TFicheAffichageInfosEleveIdent::ChangerRedoublant(bool redoublant)
{
    if (!FMiseAJour && !FEnSaisie && ChoisirEleve())
        ModifierRedoublantEleveCourant(redoublant ? 1 : 0);
}

// Opens the choice window of one field, writes the chosen reference into the student and refills
// the sheet. The numbers 1 to 7 follow the order in which the constructor places the buttons.
void TFicheAffichageInfosEleveIdent::Bouton(int32_t bouton)
{
    // No window opens over an unfinished entry, whether it belongs to this sheet or is reported by
    // EntreeEnCours.
    if (FEnSaisie || EntreeEnCours() || !ChoisirEleve())
        return;
    // Kept by number, because the window opened next may leave another student current.
    const uint32_t eleve = NumeroEleveCourant();
    const QPoint ici = PositionChoixReference();
    // The entry chosen is the current record of its table; the student is read again after the window.
    const auto choisi = [&](bool (*choisir)(QPoint), TypeListeEdition sorte, uint32_t& reference) {
        // False when the choice is given up, which stops the && in the switch before any write.
        if (!choisir(ici))
            return false;
        // Reads the chosen entry first and then restores the student; the result tells whether the
        // write may follow.
        reference = EntreeCourante(sorte);
        return RendreEleveCourant(eleve);
    };
    uint32_t r = 0;
    bool change = false;
    switch (bouton) {
    // The left side fills r before the right side reads it, an order that && guarantees. The other
    // cases of this form rely on it too.
    case 1: change = choisi(ChoisirLieu, TypeListeEdition::Lieux, r) && ModifierLieuEleveCourant(r); break;
    case 2: change = choisi(ChoisirNationalite, TypeListeEdition::Pays, r) && ModifierPaysNatEleveCourant(r); break;
    case 3: change = choisi(ChoisirPays, TypeListeEdition::Pays, r) && ModifierPaysEleveCourant(r); break;
    case 4: change = choisi(ChoisirVille, TypeListeEdition::Villes, r) && ModifierVilleEleveCourant(r); break;
    case 5:
        // The formation window returns its reference directly in r instead of leaving a current
        // entry, so the student is restored here by hand.
        change = ChoisirFormation(ici, r) && RendreEleveCourant(eleve) &&
                 ModifierMEFEleveCourant(r);
        break;
    case 6: change = choisi(ChoisirRegime, TypeListeEdition::Regimes, r) && ModifierRegimeEleveCourant(r); break;
    case 7: change = choisi(ChoisirRegimeSortie, TypeListeEdition::RegimesSortie, r) && ModifierRegimeSortieEleveCourant(r); break;
    // An unknown number leaves without refilling the sheet.
    default: return;
    }
    if (change && bouton >= 5)
        ActualiserListeEleves();
    // The lists may have changed in the editor: the combos filled again and placed.
    Remplir();
}

// Lets the user pick a subject for one option rank and hands it to AppliquerOptionChoisie with the
// row selected in the list. The options are redrawn at the end even if the choice was given up.
void TFicheAffichageInfosEleveIdent::EditerOption(int32_t rang)
{
    const uint32_t eleve = EleveAffiche();
    if (FConsultationACreation || eleve == 0 || rang < 1 || rang > NombreOptions)
        return;
    std::vector<TMatiereChoisie> choisies;
    const QRect ecran = QGuiApplication::primaryScreen() != nullptr ? QGuiApplication::primaryScreen()->geometry()
                                                                     : QRect(0, 0, 1024, 768);
    // Half the screen each way, starting at a quarter of its width and a fifth of its height: on
    // 1920 x 1080 the window is 960 x 540 at (480, 216).
    const QRect place(ecran.width() / 4, ecran.height() / 5, ecran.width() / 2, ecran.height() / 2);
    if (ChoisirMatieres(&choisies, false, 0, place) == 1 && !choisies.empty()) {
        // 0 when no row is selected. Ranks start at 1, so 0 never matches one and cannot lead to a
        // removal.
        const uint32_t selectionnee =
            ListeOptions->NombreLignesSelectionnees() > 0 ? ListeOptions->LigneSelectionnee(1) : 0;
        AppliquerOptionChoisie(eleve, static_cast<uint32_t>(rang), choisies[0].Matiere, selectionnee);
        ActualiserListeEleves();
    }
    ActualiserOptions();
}

// A real subject replaces the one at that rank, or is placed there if the rank is free. The row of
// no subject, or 0, removes the option instead, and only if its row is also the selected one:
// choosing it for rank 4 while rank 2 is selected changes nothing.
void AppliquerOptionChoisie(uint32_t eleve, uint32_t rang, uint32_t matiere, uint32_t rangSelectionne)
{
    if (matiere != 0 && matiere != MatiereSansNom()) {
        // A successful search leaves the relation current, and the call below modifies that
        // relation.
        if (ChercherRelationMatiereEleveParOrdre(eleve, rang))
            ModifierMatiereRelationMatiereEleveCourante(matiere);
        else
            PlacerMatiereEleve(matiere, eleve, rang);
        return;
    }
    // The row of no subject removes the option of the row selected in the list, and only that one.
    if (rangSelectionne == rang && ChercherRelationMatiereEleveParOrdre(eleve, rang))
        SupprimerRelationMatiereEleveCourante(false);
}

// ---- Showing ------------------------------------------------------------------------------------------

TFicheAffichageInfosEleveIdent* FicheInfosEleveIdent() { return Fiche; }

// Builds a new sheet, lends its panel to the host and fills it. While a panel is lent, a second
// call does nothing, whatever host it names; RetirerInfosEleveIdent has to come first.
void AfficherInfosEleveIdent(QWidget* panel)
{
    if (Affichee || panel == nullptr)
        return;
    if (Fiche != nullptr) {
        // Still waiting as a floating form: a fresh one takes its place.
        RetirerFicheFlottante(Fiche);
        // Deleted after its withdrawal from the floating forms, so that their register does not
        // keep a pointer to a dead sheet.
        delete Fiche;
        Fiche = nullptr;
    }
    // Set before the call to ActualiserInfosEleveIdent at the end, which does nothing while it is
    // false.
    Affichee = true;
    Fiche = new TFicheAffichageInfosEleveIdent;
    Fiche->PanelInfosEleveIdent->setParent(panel);
    Fiche->PanelInfosEleveIdent->setGeometry(panel->rect());
    // Needed after the move: changing a widget's parent hides it, and this panel was hidden from
    // its construction anyway.
    Fiche->PanelInfosEleveIdent->show();
    // The student display is refreshed before the sheet reads the selection.
    InfosGenre(GenreEleves).Affichage->Actualiser(false);
    ActualiserInfosEleveIdent();
}

// Ends the loan without destroying the sheet, which is handed to the floating forms. A call while
// nothing is shown has no effect.
void RetirerInfosEleveIdent()
{
    if (!Affichee || Fiche == nullptr)
        return;
    Fiche->PanelInfosEleveIdent->hide();
    // The panel returns to the sheet so that the host's destruction does not take it along, and so
    // that it is deleted with its owner.
    Fiche->PanelInfosEleveIdent->setParent(Fiche);
    // The callback resets the global pointer when the floating forms dispose of the sheet;
    // otherwise the next display would try to delete it again.
    EnregistrerFicheFlottante(Fiche, [] { Fiche = nullptr; });
    Affichee = false;
}

void ActualiserInfosEleveIdent()
{
    // Callers may ask for a refresh at any time: without a lent panel the request is ignored.
    if (Affichee && Fiche != nullptr)
        Fiche->Actualiser();
}
