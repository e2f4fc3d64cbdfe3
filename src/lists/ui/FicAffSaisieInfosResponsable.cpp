/*
 * Runs the modal entry of a guardian and returns the number of the one to link, existing or newly
 * created, or 0. The fields write into the caller's SaisieResponsable as they lose focus, and
 * PreparerSaisieResponsable then refills the form from that record and enables or disables OK.
 * Leaving the name looks it up in an index of upper-cased names built with the form; matches open
 * a second form, where picking a guardian ends the entry at once. SaisirResponsable creates the
 * record after the form has closed, and falls back on the guardian of the same identity when the
 * creation is refused.
 */
#include "lists/ui/FicAffSaisieInfosResponsable.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "lists/WinAffResponsable.h"
#include "lists/ui/FicAffInfosEleveIdent.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/containers/ScalairesTableaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/TablesReference.h"
#include "model/records/WinPays.h"

#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <algorithm>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace saisie_responsable {

// The height of a full box as TBoiteInfosResponsable::Disposer computes it: four lines of 20 plus
// 4. The identification form sizes its list from three of these, so the two must change together.
constexpr int32_t HauteurBoite = 84;

// Serves as a null test: Construire leaves its index empty and SaisirResponsable creates nothing
// when it returns null.
TResponsable* RespSaisie() { return cadre::Article<TResponsable>(TableResponsable); }

// A text cut to a number of characters (UTF-8 kept whole).
std::string Couper(const std::string& texte, size_t longueur)
{
    // Trimmed before the cut, so leading blanks don't use up the length: "  Dupont " cut to 5
    // gives "Dupon".
    const QString q = QString::fromStdString(texte).trimmed();
    return q.left(static_cast<qsizetype>(longueur)).toStdString();
}

// True when `valeur` begins with `tape`, not the reverse: "DUP" matches "DUPONT", "DUPONT" does
// not match "DUP". An empty `tape` matches everything, so callers test for it first.
bool Prefixe(const std::string& tape, const std::string& valeur)
{
    return valeur.size() >= tape.size() && valeur.compare(0, tape.size(), tape) == 0;
}

// The distinct values of a field, case ignored, in the locale's order.
void AjouterProposition(std::vector<std::string>& valeurs, const std::string& valeur) { valeurs.push_back(valeur); }

// Sorts, then removes the doubles. The sort has to come first, since std::unique compares
// neighbours, and both steps need the same comparison. Of "Dupont" and "DUPONT" one stays, and
// which one is not fixed, because std::sort does not keep the order of equal values.
void TrierPropositions(std::vector<std::string>& valeurs)
{
    std::sort(valeurs.begin(), valeurs.end(),
              [](const std::string& a, const std::string& b) { return ComparerChainesSansCasse(a, b) < 0; });
    valeurs.erase(std::unique(valeurs.begin(), valeurs.end(),
                              [](const std::string& a, const std::string& b) {
                                  return ComparerChainesSansCasse(a, b) == 0;
                              }),
                  valeurs.end());
}

void Informer(const std::string& texte, const std::string& titre)
{
    AfficherMessage(true, texte, titre, 0, BoutonsMessage::OK, nullptr, 0, 0, 0, true);
}

} // namespace saisie_responsable
namespace srp = saisie_responsable;

void PreparerChampTelephone(QLineEdit& champ)
{
    // In Qt's masks a 0 is an optional digit and the part after the semicolon is the character
    // shown for a blank. Twelve digits in six pairs with five spaces make the 17 characters below.
    // An incomplete number is therefore accepted, and MaskTelExit normalises it.
    champ.setInputMask(QStringLiteral("00 00 00 00 00 00;-"));
    champ.setMaxLength(17);
}

// Raises the letters a to z and leaves other bytes as they are. The bytes of an accented UTF-8
// letter lie outside that range, so "Hélène" becomes "HéLèNE": the accent and its case still count
// when names are compared.
std::string MajusculesAZ(std::string_view texte)
{
    std::string s(texte);
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The typed values are beginnings of the stored ones: name "dup" with first names "j" fits "Dupont
// Jean". Empty first names filter nothing, nor does a civility of 0 or the one without a label;
// another civility must be equal. The guardian is read from the base here, so an entry of the
// index whose guardian no longer exists is dropped.
bool ResponsableCorrespond(const SaisieResponsable& saisie, uint32_t responsable)
{
    // Without a name nobody corresponds, whatever the first names and the civility.
    if (saisie.Nom.empty() || !ResponsableExiste(responsable))
        return false;
    const std::string nom = MajusculesAZ(saisie.Nom), prenoms = MajusculesAZ(saisie.Prenoms);
    if (!srp::Prefixe(nom, MajusculesAZ(NomResponsable(responsable))))
        return false;
    if (!prenoms.empty() && !srp::Prefixe(prenoms, MajusculesAZ(PrenomsResponsable(responsable))))
        return false;
    const uint32_t c = saisie.Civilite;
    if (c == 0 || c == CiviliteSansLibelle())
        return true;
    return CiviliteDeResponsable(responsable) == c;
}

void TIndexNomsResponsables::Construire()
{
    // Emptied before the test, so a base that can't be read gives an empty index and not the
    // previous one.
    FEntrees.clear();
    if (srp::RespSaisie() == nullptr)
        return;
    const std::vector<uint32_t> ordre = cadre::NumerosDansIndex(TableResponsable, 3);
    FEntrees.reserve(ordre.size());
    // The rank is the position in the order given by NumerosDansIndex, from 1. It is kept because
    // the sort below loses that order and Correspondants has to restore it.
    for (uint32_t i = 0; i < ordre.size(); ++i)
        FEntrees.push_back({MajusculesAZ(NomResponsable(ordre[i])), i + 1, ordre[i]});
    // Sorted on the upper-cased name, the same form and byte order that Correspondants searches
    // with. Sorting by anything else would break its binary search.
    std::sort(FEntrees.begin(), FEntrees.end(), [](const Entree& a, const Entree& b) {
        return a.Nom != b.Nom ? a.Nom < b.Nom : a.Rang < b.Rang;
    });
}

// Returns the guardians fitting the entry, in the rank order of the index. Names sharing a
// beginning are neighbours in the sorted entries, so the search jumps to the first name not below
// the typed one and stops at the first that no longer begins with it. For "DU" among DROIT,
// DUBOIS, DUPONT and DURAND it starts at DUBOIS and runs to the end.
std::vector<uint32_t> TIndexNomsResponsables::Correspondants(const SaisieResponsable& saisie) const
{
    std::vector<std::pair<uint32_t, uint32_t>> trouves; // rank, guardian
    if (saisie.Nom.empty())
        return {};
    const std::string nom = MajusculesAZ(saisie.Nom);
    auto it = std::lower_bound(FEntrees.begin(), FEntrees.end(), nom,
                               [](const Entree& e, const std::string& n) { return e.Nom < n; });
    for (; it != FEntrees.end() && srp::Prefixe(nom, it->Nom); ++it)
        if (ResponsableCorrespond(saisie, it->Responsable))
            trouves.emplace_back(it->Rang, it->Responsable);
    // The pairs hold the rank first, so this plain sort brings back the order of the base's index
    // in place of the alphabetical one of the scan.
    std::sort(trouves.begin(), trouves.end());
    std::vector<uint32_t> resultat;
    for (const auto& t : trouves)
        resultat.push_back(t.second);
    return resultat;
}

// ---- TBoiteInfosResponsable --------------------------------------------------------------------------------

TBoiteInfosResponsable::TBoiteInfosResponsable(QWidget* parent, int32_t numero, uint32_t responsable)
    : QFrame(parent), FNumero(numero), FResponsable(responsable)
{
    setObjectName(QStringLiteral("BoiteInfosResponsable%1").arg(numero));
    setFrameShape(QFrame::NoFrame);
    hide();
    RadioBouton = new QRadioButton(this);
    // The buttons sit in different parents, where Qt's automatic exclusion can't link them.
    // TFicheIdentificationResponsable::Choisir sets every button itself; it also checks again the
    // one a second click has just unchecked.
    RadioBouton->setAutoExclusive(false);
    QFont gras(QStringLiteral("Arial"), 9);
    gras.setBold(true);
    RadioBouton->setFont(gras);
    RadioBouton->setText(QString::fromStdString(LibelleCiviliteResponsable(responsable)) + " " +
                         QString::fromStdString(NomResponsable(responsable)).toUpper() + " " +
                         QString::fromStdString(PrenomsResponsable(responsable)));
    // Labels start hidden and are shown when they have something to say. Disposer counts and
    // places the lines from that hidden state, so a label left shown without text would leave a
    // gap.
    auto label = [this]() {
        auto* l = new QLabel(this);
        l->setFont(QFont(QStringLiteral("Arial"), 8));
        l->hide();
        return l;
    };
    LabelAdresse1 = label();
    LabelAdresse2 = label();
    LabelVille = label();
    LabelTitreEleves = label();
    LabelEleve1 = label();
    LabelEleve2 = label();
    LabelEleve3 = label();
    const std::string a1 = AdresseResponsable(responsable, 1), a2 = AdresseResponsable(responsable, 2);
    LabelAdresse1->setText(QString::fromStdString(a1));
    LabelAdresse1->setVisible(!a1.empty());
    LabelAdresse2->setText(QString::fromStdString(a2));
    LabelAdresse2->setVisible(!a2.empty());
    LabelVille->setText(
        QString::fromStdString(CodePostalResponsable(responsable) + " " + LibelleVilleResponsable(responsable)));
    LabelVille->show();
    // Without a pupil record FEleves stays empty, and Disposer then gives the whole width to the
    // guardian's own lines.
    if (cadre::Article<TEleve>(TableEleve) != nullptr) {
        FEleves = EnfantsDeResponsableParNom(responsable, 0);
        const auto nom = [](uint32_t eleve) {
            return QStringLiteral("   -") + QString::fromStdString(NomEleve(eleve) + " " + PrenomEleve(eleve));
        };
        if (!FEleves.empty()) {
            LabelTitreEleves->setText(QStringLiteral("   ") +
                                      TexteTraduit("FicAffIdentificationResponsableElevesACharge") +
                                      QStringLiteral(" "));
            LabelTitreEleves->show();
            LabelEleve1->setText(nom(FEleves[0]));
            LabelEleve1->show();
        }
        if (FEleves.size() >= 2) {
            LabelEleve2->setText(nom(FEleves[1]));
            LabelEleve2->show();
        }
        // The third line names no child: it shows that there are more than two. With three
        // children the box lists two names and then "- ...".
        LabelEleve3->setText(QStringLiteral("   - ..."));
        LabelEleve3->setVisible(FEleves.size() > 2);
    }
}

// Sets the height of the box from its content, then places its two columns: the button, address
// and town on the left, the children on the right. The caller needs the resulting height to stack
// the next box, so this runs before any move.
void TBoiteInfosResponsable::Disposer(int32_t largeur)
{
    // The left column starts at 1 for the line of the radio button. With one address line, the
    // town, the title and one child, the left has 3 lines and the right 2, which makes 20 * 3 + 4
    // = 64 pixels.
    int32_t gauche = 1, droite = 0;
    // isHidden and not isVisible: the box is measured before it is shown, when isVisible is false
    // for every child.
    for (QLabel* l : {LabelAdresse1, LabelAdresse2, LabelVille})
        gauche += !l->isHidden();
    for (QLabel* l : {LabelTitreEleves, LabelEleve1, LabelEleve2, LabelEleve3})
        droite += !l->isHidden();
    resize(largeur, 20 * std::max(gauche, droite) + 4);
    // For a width of 520 the columns are 258 wide with children, and the single column is 516
    // without.
    const int32_t colonne = FEleves.empty() ? largeur - 4 : (largeur - 4) / 2;
    RadioBouton->setGeometry(2, 2, colonne - 2, 18);
    int32_t y = 22;
    for (QLabel* l : {LabelAdresse1, LabelAdresse2, LabelVille})
        if (!l->isHidden()) {
            l->setGeometry(17, y, colonne - 17, 18);
            y += 20;
        }
    y = 2;
    for (QLabel* l : {LabelTitreEleves, LabelEleve1, LabelEleve2, LabelEleve3})
        if (!l->isHidden()) {
            l->setGeometry(colonne + 2, y, std::max(0, largeur - colonne - 4), 18);
            y += 20;
        }
}

// ---- TFicheIdentificationResponsable ----------------------------------------------------------------------

TFicheIdentificationResponsable::TFicheIdentificationResponsable(const SaisieResponsable&,
                                                                 const std::vector<uint32_t>& candidats)
    : TQxSkinFormArrondie(nullptr, nullptr,
                          CrochetsDeLaSaisie().DonneesSkin ? CrochetsDeLaSaisie().DonneesSkin() : nullptr,
                          TexteTraduit("FicAffIdentificationResponsableTitre"))
{
    setObjectName(QStringLiteral("FicheIdentificationResponsable"));
    SetClientWidth(520);
    QWidget* zone = ZoneClient();
    PanelHaut = new QLabel(TexteTraduit("FicAffIdentificationResponsableCochez"), zone);
    PanelHaut->setObjectName(QStringLiteral("PanelHaut"));
    PanelHaut->setWordWrap(true);
    PanelHaut->setContentsMargins(8, 4, 8, 4);
    ScrollBoxInfos = new QScrollArea(zone);
    ScrollBoxInfos->setObjectName(QStringLiteral("ScrollBoxInfos"));
    ScrollBoxInfos->setFrameShape(QFrame::NoFrame);
    ScrollBoxInfos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FContenu = new QWidget;
    ScrollBoxInfos->setWidget(FContenu);
    PanelBas = new QWidget(zone);
    PanelBas->setObjectName(QStringLiteral("PanelBas"));
    RdNouveauResponsable = new QRadioButton(TexteTraduit("FicAffIdentificationResponsableNouveauResponsable"), PanelBas);
    RdNouveauResponsable->setObjectName(QStringLiteral("RdNouveauResponsable"));
    RdNouveauResponsable->setAutoExclusive(false);
    BtnAnnuler = new TQxbsSkinButton(PanelBas);
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnAnnuler->SetCaption(TexteTraduit("FicAffIdentificationResponsableAnnuler"));
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Annuler);
    // The results of the form are 1 for OK and 2 for cancel; IdentifierResponsable tests for 1.
    BtnAnnuler->OnClick = [this](QObject*) { done(2); };
    BtnValider = new TQxbsSkinButton(PanelBas);
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    BtnValider->SetCaption(TexteTraduit("FicAffIdentificationResponsableValider"));
    BtnValider->SetDefault(true);
    BtnValider->OnClick = [this](QObject*) { done(1); };
    QObject::connect(RdNouveauResponsable, &QRadioButton::clicked, this, [this] { Choisir(0); });

    int32_t numero = 0;
    for (uint32_t r : candidats) {
        // The box belongs to FBoites and is also a Qt child of FContenu. FBoites is destroyed
        // before the base widget deletes its children, and a deleted child leaves its parent's
        // list, so it is freed once.
        auto boite = std::make_unique<TBoiteInfosResponsable>(FContenu, ++numero, r);
        QObject::connect(boite->RadioBouton, &QRadioButton::clicked, this, [this, r] { Choisir(r); });
        FBoites.push_back(std::move(boite));
    }
    PanelHaut->setGeometry(0, 0, 520, 40);
    PanelBas->resize(520, 64);
    setMinimumHeight(40 + 3 * srp::HauteurBoite + 64);
    // The boxes have no useful height until they are laid out, so this has to come before the sum
    // below.
    Disposer();
    int32_t hauteur = 0;
    for (const auto& b : FBoites)
        hauteur += b->height();
    // The list takes the height of its boxes up to 3 * 84 + 40 = 292, and scrolls beyond. Five
    // full boxes need 420: the client area becomes 40 + 292 + 64 = 396, and the extra 40 pixels
    // let part of a fourth box be seen.
    SetClientHeight(PanelHaut->height() + std::min(hauteur, 3 * srp::HauteurBoite + 40) + PanelBas->height());
}

TFicheIdentificationResponsable::~TFicheIdentificationResponsable() = default;

void TFicheIdentificationResponsable::Disposer()
{
    QWidget* zone = ZoneClient();
    // Falls back on the width of the constructor while the client zone has none yet.
    const int32_t largeur = zone->width() > 0 ? zone->width() : 520;
    PanelHaut->setGeometry(0, 0, largeur, 40);
    PanelBas->setGeometry(0, std::max(40, zone->height() - 64), largeur, 64);
    ScrollBoxInfos->setGeometry(0, 40, largeur, std::max(0, PanelBas->y() - 40));
    // Room for the scroll bar is kept from the fourth box on. Three boxes are at most 252 high and
    // fit in the 292 that the constructor allows the list.
    const int32_t barre = FBoites.size() > 3 ? ScrollBoxInfos->verticalScrollBar()->sizeHint().width() : 0;
    int32_t y = 0;
    for (const auto& b : FBoites) {
        b->Disposer(largeur - barre);
        b->move(0, y);
        b->show();
        y += b->height();
    }
    FContenu->resize(largeur - barre, y);
    RdNouveauResponsable->setGeometry(10, 8, largeur - 20, 20);
    BtnAnnuler->setGeometry(largeur - 170, 34, 75, 25);
    BtnValider->setGeometry(largeur - 88, 34, 75, 25);
}

void TFicheIdentificationResponsable::resizeEvent(QResizeEvent* evenement)
{
    TQxSkinFormArrondie::resizeEvent(evenement);
    Disposer();
}

void TFicheIdentificationResponsable::showEvent(QShowEvent* evenement)
{
    TQxSkinFormArrondie::showEvent(evenement);
    // A showing starts on "new guardian", so OK without a click gives 0 and an existing guardian
    // has to be picked on purpose.
    Choisir(0);
}

// Sets FChoisi and all the buttons together, 0 standing for a new guardian. Both kinds of button
// come through here, which keeps one and one alone checked.
void TFicheIdentificationResponsable::Choisir(uint32_t responsable)
{
    FChoisi = responsable;
    for (const auto& b : FBoites)
        b->RadioBouton->setChecked(responsable != 0 && b->Responsable() == responsable);
    RdNouveauResponsable->setChecked(responsable == 0);
}

// Gives 0 both for "new guardian" and for a cancelled form. The caller can't tell them apart, and
// in either case the entry goes on with what was typed.
uint32_t IdentifierResponsable(const SaisieResponsable& saisie, const std::vector<uint32_t>& candidats)
{
    auto fiche = CreerFicheHabillee<TFicheIdentificationResponsable>(saisie, candidats);
    return fiche->AfficherModal() == 1 ? fiche->Choisi() : 0;
}

// ---- TFicheSaisieInfosResponsable -------------------------------------------------------------------------

TFicheSaisieInfosResponsable::TFicheSaisieInfosResponsable(SaisieResponsable& saisie)
    : TQxSkinFormArrondie(nullptr, nullptr,
                          CrochetsDeLaSaisie().DonneesSkin ? CrochetsDeLaSaisie().DonneesSkin() : nullptr,
                          TexteTraduit("FicAffSaisieInfosResponsableTitre")),
      FSaisie(saisie)
{
    setObjectName(QStringLiteral("FicheSaisieInfosResponsable"));
    SetClientWidth(420);
    QWidget* zone = ZoneClient();
    int32_t y = 10;
    // Uses the current `y` without moving it; the field created next on the same row does that. A
    // label must therefore be created before its field.
    const auto libelle = [&](const char* cle, bool obligatoire) {
        auto* l = new QLabel(TexteTraduit(cle) + (obligatoire ? QStringLiteral(" *") : QString()), zone);
        l->setGeometry(10, y + 2, 120, 18);
        return l;
    };
    const auto combo = [&](const char* nom, bool editable) {
        auto* c = new TQxbsSkinComboBox(zone);
        c->setObjectName(QString::fromLatin1(nom));
        c->setEditable(editable);
        // Typed text is not added to the list by Enter. The items of the towns and countries stand
        // for records, and an item added by Qt would have no number behind it.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setGeometry(135, y, 270, 21);
        // Both the combo and its line edit are watched, because the events of an editable combo
        // can reach either; eventFilter brings them back to the combo.
        c->installEventFilter(this);
        if (editable) {
            c->lineEdit()->installEventFilter(this);
            c->completer()->setCaseSensitivity(Qt::CaseInsensitive);
            // Tells the completer that it may search by halves, which holds as long as the items
            // are in an order that ignores case. TrierPropositions puts the proposals in such an
            // order.
            c->completer()->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
        }
        y += 25;
        return c;
    };
    libelle("FicAffSaisieInfosResponsableCivilite", true);
    CBCivilite = combo("CBCivilite", false);
    libelle("FicAffSaisieInfosResponsableNom", true);
    ComboBoxNom = combo("ComboBoxNom", true);
    libelle("FicAffSaisieInfosResponsablePrenom", true);
    ComboBoxPrenoms = combo("ComboBoxPrenoms", true);
    libelle("FicAffSaisieInfosResponsableAdresse", false);
    ComboBoxAdresse1 = combo("ComboBoxAdresse1", true);
    ComboBoxAdresse2 = combo("ComboBoxAdresse2", true);
    ComboBoxAdresse3 = combo("ComboBoxAdresse3", true);
    ComboBoxAdresse4 = combo("ComboBoxAdresse4", true);
    libelle("FicAffSaisieInfosResponsableCodePostal", false);
    ComboBoxCodePostal = combo("ComboBoxCodePostal", true);
    libelle("FicAffSaisieInfosResponsableVille", false);
    ComboBoxVille = combo("ComboBoxVille", true);
    libelle("FicAffSaisieInfosResponsablePays", false);
    ComboBoxPays = combo("ComboBoxPays", true);
    libelle("FicAffSaisieInfosResponsableEmail", false);
    ComboBoxEMail = combo("ComboBoxEMail", true);
    const auto telephone = [&](const char* nom) {
        auto* t = new QLineEdit(zone);
        t->setObjectName(QString::fromLatin1(nom));
        PreparerChampTelephone(*t);
        t->setGeometry(135, y, 130, 21);
        t->installEventFilter(this);
        y += 25;
        return t;
    };
    libelle("FicAffSaisieInfosResponsableTel", false);
    MaskTel = telephone("MaskTel");
    libelle("FicAffSaisieInfosResponsablePortable", false);
    CheckBoxSMS = new QCheckBox(TexteTraduit("FicAffSaisieInfosResponsableSMS"), zone);
    CheckBoxSMS->setObjectName(QStringLiteral("CheckBoxSMS"));
    // Placed before the mobile field is created, while `y` is still the row of that field;
    // `telephone` moves it on.
    CheckBoxSMS->setGeometry(275, y, 140, 21);
    MaskPortable = telephone("MaskPortable");
    libelle("FicAffSaisieInfosResponsableAutreTelephone", false);
    MaskAutreTelephone = telephone("MaskAutreTelephone");
    CheckBoxDestinataire = new QCheckBox(TexteTraduit("FicAffSaisieInfosResponsableDestinataire"), zone);
    CheckBoxDestinataire->setObjectName(QStringLiteral("CheckBoxDestinataire"));
    CheckBoxDestinataire->setGeometry(10, y, 400, 21);
    y += 25;
    LabelSaisieObligatoire = new QLabel(TexteTraduit("FicAffSaisieInfosResponsableSaisieObligatoire"), zone);
    LabelSaisieObligatoire->setGeometry(10, y, 400, 18);
    y += 26;
    BtnAnnuler = new TQxbsSkinButton(zone);
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnAnnuler->SetCaption(TexteTraduit("FicAffSaisieInfosResponsableAnnuler"));
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Annuler);
    BtnAnnuler->setGeometry(250, y, 75, 25);
    BtnAnnuler->OnClick = [this](QObject*) { done(2); };
    BtnValider = new TQxbsSkinButton(zone);
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    BtnValider->SetCaption(TexteTraduit("FicAffSaisieInfosResponsableValider"));
    BtnValider->setGeometry(330, y, 75, 25);
    BtnValider->setEnabled(false);
    // Leaving a field recomputes the state of the button, so the click looks at it again before
    // closing with 1.
    BtnValider->OnClick = [this](QObject*) {
        if (BtnValider->isEnabled())
            done(1);
    };
    SetClientHeight(y + 35);
    // The path of the Enter key. The civility is not in it: choosing one moves to the name by
    // itself.
    FOrdre = {ComboBoxNom, ComboBoxPrenoms, ComboBoxAdresse1, ComboBoxAdresse2, ComboBoxAdresse3, ComboBoxAdresse4,
              ComboBoxCodePostal, ComboBoxVille, ComboBoxPays, ComboBoxEMail, MaskTel, MaskPortable,
              MaskAutreTelephone};

    // `activated` and, below, `clicked` answer the user alone. The values set by
    // PreparerSaisieResponsable don't come back as choices.
    QObject::connect(CBCivilite, &QComboBox::activated, this, [this](int item) { CBCiviliteClick(item); });
    QObject::connect(CheckBoxDestinataire, &QCheckBox::clicked, this,
                     [this](bool coche) { FSaisie.Destinataire = coche ? 1 : 0; });
    QObject::connect(CheckBoxSMS, &QCheckBox::clicked, this, [this](bool coche) { FSaisie.SMS = coche ? 1 : 0; });

    // The proposals: the distinct values of the guardians of the base, read once.
    std::vector<std::string> valeurs[8];
    for (uint32_t r : cadre::NumerosDansIndex(TableResponsable, 3)) {
        srp::AjouterProposition(valeurs[0], NomResponsable(r));
        srp::AjouterProposition(valeurs[1], PrenomsResponsable(r));
        for (int l = 1; l <= 4; ++l)
            srp::AjouterProposition(valeurs[1 + l], AdresseResponsable(r, l));
        srp::AjouterProposition(valeurs[6], CodePostalResponsable(r));
        srp::AjouterProposition(valeurs[7], EMailResponsable(r));
    }
    TQxbsSkinComboBox* proposes[8] = {ComboBoxNom, ComboBoxPrenoms, ComboBoxAdresse1, ComboBoxAdresse2,
                                      ComboBoxAdresse3, ComboBoxAdresse4, ComboBoxCodePostal, ComboBoxEMail};
    for (int i = 0; i < 8; ++i) {
        srp::TrierPropositions(valeurs[i]);
        const QSignalBlocker bloque(proposes[i]);
        for (const std::string& v : valeurs[i])
            proposes[i]->addItem(QString::fromStdString(v));
        // Qt selects the first item added to an empty combo. Without this the form would open with
        // the first name of the base in its field.
        proposes[i]->setCurrentIndex(-1);
    }
    {
        const QSignalBlocker bloque(CBCivilite);
        for (uint32_t c : cadre::NumerosDansIndex(TableCivilite, 3)) {
            const std::string l = LibelleCivilite(c);
            // The record number travels as a uint in the item's data. PreparerSaisieResponsable
            // looks it up with findData, so both sides must use the same type.
            CBCivilite->addItem(l.empty() ? TexteTraduit("WinAffCiviliteAucune") : QString::fromStdString(l),
                                QVariant::fromValue<uint>(c));
        }
    }
    {
        const QSignalBlocker bloque(ComboBoxVille);
        for (uint32_t v : cadre::NumerosDansIndex(TableVille, 3))
            ComboBoxVille->addItem(QString::fromStdString(LibelleVille(v)), QVariant::fromValue<uint>(v));
    }
    RemplirComboPays(*ComboBoxPays, true);
    // Built once for the life of the form: a guardian created meanwhile would not be proposed.
    FIndex.Construire();
    PreparerSaisieResponsable();
}

TFicheSaisieInfosResponsable::~TFicheSaisieInfosResponsable() = default;

// Brings the form in line with FSaisie after the exit of a field: OK is enabled when civility,
// name and first names are present, and the values are shown as they were kept. A name typed with
// 23 characters thus comes back with 20. When an existing guardian has been chosen it closes the
// form with 1 instead, without asking for the mandatory fields.
void TFicheSaisieInfosResponsable::PreparerSaisieResponsable()
{
    if (FChoisi != 0) {
        done(1);
        return;
    }
    // While this is true Sortie ignores the loss of focus, so that filling the form can't write
    // half-filled fields back into FSaisie.
    FPreparation = true;
    SaisieResponsable& s = FSaisie;
    BtnValider->setEnabled(s.Civilite != 0 && !s.Nom.empty() && !s.Prenoms.empty());
    {
        const QSignalBlocker bloque(CBCivilite);
        CBCivilite->setCurrentIndex(s.Civilite != 0 ? CBCivilite->findData(QVariant::fromValue<uint>(s.Civilite)) : -1);
    }
    const std::pair<TQxbsSkinComboBox*, const std::string*> textes[] = {
        {ComboBoxNom, &s.Nom},           {ComboBoxPrenoms, &s.Prenoms},       {ComboBoxAdresse1, &s.Adresse1},
        {ComboBoxAdresse2, &s.Adresse2}, {ComboBoxAdresse3, &s.Adresse3},     {ComboBoxAdresse4, &s.Adresse4},
        {ComboBoxCodePostal, &s.CodePostal}, {ComboBoxEMail, &s.EMail}};
    for (const auto& [combo, valeur] : textes) {
        const QSignalBlocker bloque(combo);
        // Text that is already right is left alone, so its cursor and selection are not disturbed.
        if (combo->currentText() != QString::fromStdString(*valeur))
            combo->setEditText(QString::fromStdString(*valeur));
    }
    {
        const QSignalBlocker bloque(ComboBoxVille);
        const int32_t i = s.Ville != 0 ? ComboBoxVille->findData(QVariant::fromValue<uint>(s.Ville)) : -1;
        ComboBoxVille->setCurrentIndex(i);
        // A text that stands for no town is cleared, so the field doesn't show something that
        // FSaisie lacks.
        if (i < 0)
            ComboBoxVille->setEditText(QString());
    }
    SelectionnerPays(*ComboBoxPays, s.Pays, true);
    CheckBoxDestinataire->setChecked(s.Destinataire != 0);
    CheckBoxSMS->setChecked(s.SMS != 0);
    FPreparation = false;
}

// Keeps the text of a field, trimmed and cut to its length, and looks for known guardians when the
// name (tag 0) is left. `tag` is the position in the table below, which must match the one in
// Sortie. Slot 7 is empty in both, and the town and the country have their own exits.
void TFicheSaisieInfosResponsable::ComboBoxSaisieResponsableExit(int32_t tag)
{
    SaisieResponsable& s = FSaisie;
    struct Champ {
        TQxbsSkinComboBox* Combo;
        std::string* Valeur;
        size_t Longueur;
    };
    const Champ champs[] = {{ComboBoxNom, &s.Nom, 20},           {ComboBoxPrenoms, &s.Prenoms, 25},
                            {ComboBoxAdresse1, &s.Adresse1, 32}, {ComboBoxAdresse2, &s.Adresse2, 32},
                            {ComboBoxAdresse3, &s.Adresse3, 32}, {ComboBoxAdresse4, &s.Adresse4, 32},
                            {ComboBoxCodePostal, &s.CodePostal, 5}, {nullptr, nullptr, 0},
                            {ComboBoxEMail, &s.EMail, 50}};
    if (tag < 0 || tag > 8 || champs[tag].Combo == nullptr)
        return;
    *champs[tag].Valeur = srp::Couper(champs[tag].Combo->currentText().toStdString(), champs[tag].Longueur);
    // The identification form takes the focus, and the loss of focus could bring control back here
    // while it is open. FIdentification stops a second one from opening. With no guardian chosen
    // the question returns the next time the name is left.
    if (tag == 0 && FChoisi == 0 && !FIdentification) {
        const std::vector<uint32_t> candidats = FIndex.Correspondants(s);
        if (!candidats.empty()) {
            FIdentification = true;
            FChoisi = IdentifierResponsable(s, candidats);
            FIdentification = false;
        }
    }
    PreparerSaisieResponsable();
}

// Turns the text into a town number. An exact item gives its own; another text, cut to 30
// characters, is searched by label and created if not found; an empty text gives 0. If both search
// and creation fail, the previous town stays and is shown again.
void TFicheSaisieInfosResponsable::ComboBoxVilleExit()
{
    const int32_t item = ComboBoxVille->currentIndex();
    const QString texte = ComboBoxVille->currentText().trimmed();
    // The index alone is not enough: in an editable combo it can still point to "Lyon" when the
    // user has typed "Lille" over it. The item counts when its text is the one displayed.
    if (item >= 0 && ComboBoxVille->itemText(item) == ComboBoxVille->currentText()) {
        FSaisie.Ville = ComboBoxVille->itemData(item).toUInt();
    } else if (!texte.isEmpty()) {
        const std::string libelle = texte.left(30).toStdString();
        uint32_t ville = 0;
        if (ChercherVilleParLibelle(libelle) || CreerVille(libelle))
            ville = VilleCourante();
        if (ville != 0) {
            FSaisie.Ville = ville;
            // A town missing from the list has to be added before PreparerSaisieResponsable looks
            // for its number, or the field would be emptied. The list is reloaded whole to keep
            // the order of the index.
            if (ComboBoxVille->findData(QVariant::fromValue<uint>(ville)) < 0) {
                const QSignalBlocker bloque(ComboBoxVille);
                ComboBoxVille->clear();
                for (uint32_t v : cadre::NumerosDansIndex(TableVille, 3))
                    ComboBoxVille->addItem(QString::fromStdString(LibelleVille(v)), QVariant::fromValue<uint>(v));
            }
        }
    } else {
        FSaisie.Ville = 0;
    }
    PreparerSaisieResponsable();
}

void TFicheSaisieInfosResponsable::ComboBoxPaysExit()
{
    const int32_t item = ComboBoxPays->currentIndex();
    const QString texte = ComboBoxPays->currentText().trimmed();
    if (item >= 0 && ComboBoxPays->itemText(item) == ComboBoxPays->currentText()) {
        FSaisie.Pays = ReferenceDuCombo(*ComboBoxPays);
    } else if (!texte.isEmpty()) {
        const std::string nom = texte.left(30).toStdString();
        // A country found or created is read back as the current one, and the list is refilled so
        // that SelectionnerPays can find it.
        if (ChercherPaysParNom(nom) || CreerPays(nom, nom, "")) {
            FSaisie.Pays = PaysCourant();
            RemplirComboPays(*ComboBoxPays, true);
        }
    }
    PreparerSaisieResponsable();
}

void TFicheSaisieInfosResponsable::CBCiviliteClick(int32_t item)
{
    if (item >= 0 && item < CBCivilite->count())
        FSaisie.Civilite = CBCivilite->itemData(item).toUInt();
    PreparerSaisieResponsable();
    // The focus moves on to the name, but not while the form is still hidden.
    if (isVisible())
        ComboBoxNom->setFocus();
}

// Tags are 0 for the mobile, 1 for the telephone and 2 for the other number, as Sortie passes
// them. The form is not refreshed afterwards, since no number counts for the OK button.
void TFicheSaisieInfosResponsable::MaskTelExit(int32_t tag)
{
    QLineEdit* champs[3] = {MaskPortable, MaskTel, MaskAutreTelephone};
    std::string* valeurs[3] = {&FSaisie.TelephonePortable, &FSaisie.Telephone, &FSaisie.AutreTelephone};
    if (tag < 0 || tag > 2)
        return;
    *valeurs[tag] = NormaliserTelephone(champs[tag]->text().toStdString());
}

// The single way from a field losing the focus to the method that stores it. A widget that isn't
// listed, such as the civility, does nothing here.
void TFicheSaisieInfosResponsable::Sortie(QWidget* champ)
{
    if (FPreparation)
        return;
    if (champ == ComboBoxVille)
        ComboBoxVilleExit();
    else if (champ == ComboBoxPays)
        ComboBoxPaysExit();
    else if (champ == MaskPortable)
        MaskTelExit(0);
    else if (champ == MaskTel)
        MaskTelExit(1);
    else if (champ == MaskAutreTelephone)
        MaskTelExit(2);
    else {
        TQxbsSkinComboBox* textes[9] = {ComboBoxNom, ComboBoxPrenoms, ComboBoxAdresse1, ComboBoxAdresse2,
                                        ComboBoxAdresse3, ComboBoxAdresse4, ComboBoxCodePostal, nullptr,
                                        ComboBoxEMail};
        for (int32_t t = 0; t < 9; ++t)
            if (textes[t] != nullptr && textes[t] == champ)
                ComboBoxSaisieResponsableExit(t);
    }
}

// Enter moves to the next field, and that move makes the current one lose the focus, which stores
// it through Sortie. The last field has no next one, so Sortie is called directly. A widget
// outside FOrdre is ignored.
void TFicheSaisieInfosResponsable::ToucheEntree(QWidget* champ)
{
    const auto it = std::find(FOrdre.begin(), FOrdre.end(), champ);
    if (it == FOrdre.end())
        return;
    if (it + 1 != FOrdre.end()) {
        (*(it + 1))->setFocus();
        return;
    }
    // The last field: the fields left are taken in, then OK or what is missing.
    Sortie(champ);
    if (BtnValider->isEnabled()) {
        BtnValider->setFocus();
        return;
    }
    srp::Informer(TraduireCle("FicAffSaisieInfosResponsableChampsObligatoires"),
                  TraduireCle("FicAffSaisieInfosResponsableCreationImpossible"));
    // The focus goes to the first mandatory value that is missing. OK is disabled when one of the
    // three is absent, so if civility and name are there, the first names are what is missing.
    if (FSaisie.Civilite == 0)
        CBCivilite->setFocus();
    else if (FSaisie.Nom.empty())
        ComboBoxNom->setFocus();
    else
        ComboBoxPrenoms->setFocus();
}

bool TFicheSaisieInfosResponsable::eventFilter(QObject* objet, QEvent* evenement)
{
    auto* w = qobject_cast<QWidget*>(objet);
    // The editable combo's own line edit stands for its combo.
    if (w != nullptr && qobject_cast<QLineEdit*>(w) != nullptr && qobject_cast<QComboBox*>(w->parentWidget()) != nullptr)
        w = w->parentWidget();
    // `objet == w` keeps the combo's own loss of focus. For one coming from its line edit, `w` is
    // already the combo and differs from `objet`, so a field is not stored twice.
    if (w != nullptr && evenement->type() == QEvent::FocusOut && objet == w) {
        const auto* f = static_cast<QFocusEvent*>(evenement);
        // Opening the list of a combo or a context menu takes the focus for a moment without the
        // field being left.
        if (f->reason() != Qt::PopupFocusReason)
            Sortie(w);
    } else if (w != nullptr && evenement->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evenement);
        // Escape on the civility goes to the name and stops here, so it doesn't reach the form.
        if (w == CBCivilite && k->key() == Qt::Key_Escape) {
            ComboBoxNom->setFocus();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            ToucheEntree(w);
            // Enter is consumed even when ToucheEntree does nothing, so neither the combo nor the
            // form acts on it.
            return true;
        }
    }
    return TQxSkinFormArrondie::eventFilter(objet, evenement);
}

// Returns the number of the guardian to link, or 0 when the entry is cancelled, the guardians
// can't be read or the creation is refused. `saisie` is filled by the form and read again here.
// Destinataire is not written to the guardian: it stays in `saisie` for the caller.
uint32_t SaisirResponsable(SaisieResponsable& saisie)
{
    uint32_t choisi = 0;
    {
        auto fiche = CreerFicheHabillee<TFicheSaisieInfosResponsable>(saisie);
        if (fiche->AfficherModal() != 1)
            return 0;
        choisi = fiche->ResponsableChoisi();
    }
    // A guardian picked in the identification form is returned as he is; what was typed is not
    // written to him.
    if (choisi != 0)
        return choisi;
    if (saisie.Civilite == 0 || srp::RespSaisie() == nullptr)
        return 0;
    const std::string titre = TraduireCle("FicAffSaisieInfosResponsableTitre");
    if (CreerResponsable(saisie.Nom, saisie.Prenoms, saisie.Adresse1, saisie.Civilite)) {
        // The creation leaves the new guardian current, and the Modifier calls below apply to the
        // current one. Nothing that moves to another guardian may come between them.
        const uint32_t r = NumeroResponsableCourant();
        ModifierAdresseResponsableCourant(2, saisie.Adresse2);
        ModifierAdresseResponsableCourant(3, saisie.Adresse3);
        ModifierAdresseResponsableCourant(4, saisie.Adresse4);
        ModifierCodePostalResponsableCourant(saisie.CodePostal);
        if (saisie.Ville != 0)
            ModifierVilleResponsableCourant(saisie.Ville);
        if (saisie.Pays != 0)
            ModifierPaysResponsableCourant(saisie.Pays);
        ModifierEMailResponsableCourant(saisie.EMail);
        ModifierTelephoneResponsableCourant(saisie.Telephone);
        ModifierTelephonePortableResponsableCourant(saisie.TelephonePortable);
        ModifierAutreTelephoneResponsableCourant(saisie.AutreTelephone);
        ModifierAvecSMSResponsableCourant(saisie.SMS != 0);
        FixerExtractionResponsable(r, true);
        return r;
    }
    // Refused: only a guardian of the same identity is taken; any other refusal links nobody.
    if (!CiviliteExiste(saisie.Civilite)) {
        srp::Informer(TraduireCle("FicAffSaisieInfosResponsableCreationRefusee"), titre);
        return 0;
    }
    // The same four values as for the creation. Finding them means that the refusal came from a
    // guardian already there, who is then current; not finding them means another cause, and 0 is
    // returned.
    if (!ChercherResponsableParCle(saisie.Nom, saisie.Prenoms, saisie.Adresse1, saisie.Civilite)) {
        srp::Informer(TraduireCle("FicAffSaisieInfosResponsableCreationRefusee"), titre);
        return 0;
    }
    const uint32_t existant = NumeroResponsableCourant();
    // The values outside the identity. If a telephone was typed for a guardian who already exists,
    // it is not stored, and the message says that his record is unchanged; with nothing but the
    // identity typed there is nothing to report.
    const bool autres = !saisie.Adresse2.empty() || !saisie.Adresse3.empty() || !saisie.Adresse4.empty() ||
                        !saisie.CodePostal.empty() || saisie.Ville != 0 || saisie.Pays != 0 ||
                        !saisie.EMail.empty() || !saisie.Telephone.empty() || !saisie.TelephonePortable.empty() ||
                        !saisie.AutreTelephone.empty() || saisie.SMS != 0;
    if (autres)
        srp::Informer(TraduireCleFormat("FicAffSaisieInfosResponsableExistantInchange_S", {NomCompletResponsable(existant)}),
                      titre);
    return existant;
}
