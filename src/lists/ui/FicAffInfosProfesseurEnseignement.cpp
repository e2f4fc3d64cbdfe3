/*
 * Shows and edits the teaching data of the first selected teacher: the post, the hours, the
 * activities, the complementary service and the resulting balance. A refill locates the teacher,
 * loads FDetail and FActivites, selects the combo items and lays out the lists, whose cells then
 * read those two members each time they are painted. An edit locates the teacher again, writes
 * through setters that act on the current record, then refreshes the page, the teachers' display
 * or both. That current record is shared state, so the code makes the teacher current again after
 * calls that may have moved it. Each integration builds a new page and lends its panel to the
 * host; the withdrawal deletes both.
 */
#include "lists/ui/FicAffInfosProfesseurEnseignement.h"

#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicLstEdition.h"
#include "lists/ui/WinAffProfesseur.h"

#include "lists/LignesListe.h"
#include "lists/NomenclaturesEditables.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/base/VclPanel.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/records/Disciplines.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "model/records/Professeurs.h"
#include "model/records/Statuts.h"
#include "model/records/TablesReference.h"
#include "model/records/WinMatiere.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>
#include <cmath>

// The static local is built at the first call, so hooks can be set at any point of the start,
// whatever the order of initialisation.
CrochetsEnseignementProfesseur& CrochetsDeLEnseignementProfesseur()
{
    static CrochetsEnseignementProfesseur crochets;
    return crochets;
}

namespace infos_prof_enseignement {

// The teachers' display genre.
constexpr uint8_t GenreProfesseurs = 2;
// Durations are counted in days, so a minute is 1/1440.
constexpr double Minute = 1.0 / 1440.0;

// A QPointer turns null by itself if the page is destroyed elsewhere. That is why the functions at
// the end test it as well as Integree.
QPointer<TFicheAffichageInfosProfesseurEnseignement> Fiche;
bool Integree = false;

// Takes days: 18 hours are passed as 0.75.
std::string Duree(double jours) { return TOutilDuree::DureeEnChaine(TypeDuree{jours}); }

// Widths by display width class 1..7.
constexpr std::array<int32_t, 7> L1 = {40, 40, 70, 80, 80, 80, 80};
// These tables are read with the index from Classe(), 0 to 6: class 3 reads entry 2, here 150. L1
// to L4 serve the first four columns of the hours detail and L5 the last three.
constexpr std::array<int32_t, 7> L2 = {70, 70, 150, 180, 180, 180, 180};
constexpr std::array<int32_t, 7> L3 = {100, 100, 120, 150, 150, 150, 150};
constexpr std::array<int32_t, 7> L4 = {20, 20, 30, 30, 30, 30, 30};
constexpr std::array<int32_t, 7> L5 = {30, 40, 50, 50, 50, 50, 50};

// A panel that looks like an input field but only shows a caption; the entry opens over it on a
// double click.
TVokPanel* Champ(QWidget* parent)
{
    auto* p = new TVokPanel(parent);
    p->SetBevelOuter(TBevelCut::bvLowered);
    p->SetAlignment(TAlignment::taLeftJustify);
    p->SetColor(clWindow);
    return p;
}

QLabel* Etiquette(QWidget* parent, const char* cle)
{
    auto* l = new QLabel(TexteTraduit(cle), parent);
    return l;
}

// The strip is static: it is built at the first call, shared by all the buttons, and stays valid
// at the address given to each of them.
TQxFlatBoutonImage* BoutonPoints(QWidget* parent)
{
    auto* b = new TQxFlatBoutonImage(parent);
    // The button reads a strip of its five states; the picture is one state: drawn five times.
    static const QImage bande = [] {
        const QImage points = ChargerImageRessource(TClasseGraphique::Bitmap, "Btn3Points");
        // For a picture of 12 by 10 the strip is 60 by 10, with copies at 0, 12, 24, 36 and 48.
        // The minimum of 1 keeps the strip paintable when the picture is empty.
        QImage strip(std::max(1, points.width()) * 5, std::max(1, points.height()), QImage::Format_RGB32);
        strip.fill(Qt::lightGray);
        QPainter peintre(&strip);
        for (int k = 0; k < 5; ++k)
            peintre.drawImage(k * points.width(), 0, points);
        return strip;
    }();
    b->AffecterImage(&bande, false);
    // The button takes the size of one state, not of the whole strip, and at least 16 by 16.
    b->resize(std::max(16, bande.width() / 5), std::max(16, bande.height()));
    return b;
}

// The record number travels as the item's data, stored as a uint; Selectionner searches for the
// same type and Reference reads it back.
void AjouterItem(QComboBox& combo, const std::string& texte, uint32_t reference)
{
    combo.addItem(QString::fromStdString(texte), QVariant::fromValue<uint>(reference));
}

uint32_t Reference(const QComboBox& combo, int32_t item)
{
    // Gives 0 when there is no such item, for example for the index -1 of a combo without a
    // selection.
    return item >= 0 && item < combo.count() ? combo.itemData(item).toUInt() : 0;
}

// The item holding the record; -1 (no item) when absent.
void Selectionner(QComboBox& combo, uint32_t reference)
{
    const QSignalBlocker bloque(&combo);
    combo.setCurrentIndex(combo.findData(QVariant::fromValue<uint>(reference)));
}

std::string Libelle25(const cadre::Table& table, uint32_t n)
{
    return cadre::Texte(table, n, MembreLibelle25, 26);
}

TInfosProfesseur* Infos() { return cadre::Article<TInfosProfesseur>(TableInfosProfesseur); }
TProfesseur* Prof() { return cadre::Article<TProfesseur>(TableProfesseur); }

void Cellule(QPainter& p, const QRect& rect, const std::string& texte, bool droite, bool gras = false)
{
    // Saved and restored around the drawing so that the bold font does not carry over to the next
    // cell.
    p.save();
    QFont f = p.font();
    f.setBold(gras);
    p.setFont(f);
    EcrireTexteCellule(p, rect, 2, 2, QString::fromStdString(texte),
                       (droite ? DT_RIGHT : DT_LEFT) | DT_SINGLELINE | DT_END_ELLIPSIS);
    p.restore();
}

// The returned drawer keeps the pointer to the key, not a copy of the text, so the key must live
// as long as the column. The string literals passed here do.
TRoutineDessinColonne Titre(const char* cle)
{
    return [cle](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
        if (QPainter* p = l->Canvas())
            EcrireTitreGras(*p, rect, TexteTraduit(cle));
    };
}

size_t Classe(const QWidget*)
{
    // Turns the width class into a table index. Without the hook, class 3 gives 2; values out of
    // range are brought back first, so 0 gives 0 and 9 gives 6.
    const uint8_t c = CrochetsDesColonnes().ClasseLargeur ? CrochetsDesColonnes().ClasseLargeur() : 3;
    return size_t(std::clamp<int32_t>(c, 1, 7) - 1);
}

} // namespace infos_prof_enseignement
namespace ipe = infos_prof_enseignement;

// Three outcomes, with a minute as the threshold on both sides: half a day too little gives the
// "SIncomplet" text with the duration in brackets, half a day too much gives the plain duration,
// and a difference of 20 seconds counts as complete.
std::string TexteHSA(double hsa)
{
    const std::string titre = TraduireCle("FicAffInfosProfesseurEnseignementTitreHSA");
    // The 1e-9 absorbs rounding, so a gap of one minute that was computed a hair short still
    // counts as a minute.
    if (hsa <= -ipe::Minute + 1e-9)
        return titre + TraduireCle("FicAffInfosProfesseurEnseignementSIncomplet") + " (" + ipe::Duree(hsa) + ")";
    if (hsa >= ipe::Minute - 1e-9)
        return titre + ipe::Duree(hsa);
    return titre + TraduireCle("FicAffInfosProfesseurEnseignementSComplet");
}

TFicheAffichageInfosProfesseurEnseignement::TFicheAffichageInfosProfesseurEnseignement(QWidget* parent)
    : QWidget(parent)
{
    // Read once: the enabled fields, the list options and the guards of the handlers keep this
    // value for the life of the page.
    FConsultation = cadre::ModeConsultation();
    PanelInfosProfesseurEnseignement = new QWidget(this);
    PanelInfosProfesseurEnseignement->setObjectName("PanelInfosProfesseurEnseignement");
    // Stays hidden until IntegrerEnseignementProfesseur has moved it into a host and placed it.
    PanelInfosProfesseurEnseignement->hide();
    QWidget* racine = PanelInfosProfesseurEnseignement;

    VokPanelPresentationPoste = new QGroupBox(TexteTraduit("FicAffInfosProfesseurEnseignementPresentationPoste"), racine);
    QWidget* g = VokPanelPresentationPoste;
    // Each entry holds the addresses of the members to fill, so one loop creates the label, the
    // combo and the button. X chooses the column and Y the row.
    struct LigneCombo {
        const char* Cle;
        QComboBox** Combo;
        TQxFlatBoutonImage** Bouton;
        int32_t X, Y;
    };
    BtnDiscipline = BtnFonction = BtnStatut = BtnNatureSupport = nullptr;
    const LigneCombo lignes[] = {
        {"FicAffInfosProfesseurEnseignementDisciplinePoste", &CBDiscipline, &BtnDiscipline, 0, 0},
        {"FicAffInfosProfesseurEnseignementFonction", &CBFonction, &BtnFonction, 1, 0},
        {"FicAffInfosProfesseurEnseignementStatut", &CBStatut, &BtnStatut, 0, 1},
        {"FicAffInfosProfesseurEnseignementNatureSupport", &CBNatureSupport, &BtnNatureSupport, 1, 1},
        {"FicAffInfosProfesseurEnseignementSupport", &CBSupport, nullptr, 0, 2},
    };
    for (const LigneCombo& l : lignes) {
        // For CBNatureSupport, X and Y are 1: x is 328 and y is 44, which puts the combo at 440
        // and its button at 614.
        const int32_t x = 8 + l.X * 320, y = 20 + l.Y * 24;
        ipe::Etiquette(g, l.Cle)->setGeometry(x, y + 2, 110, 16);
        *l.Combo = new QComboBox(g);
        (*l.Combo)->setGeometry(x + 112, y, 170, 21);
        // The support has a fixed set of values and no list to open, so its entry carries no
        // button.
        if (l.Bouton != nullptr) {
            *l.Bouton = ipe::BoutonPoints(g);
            (*l.Bouton)->move(x + 286, y + 2);
        }
    }
    ipe::Etiquette(g, "FicAffInfosProfesseurEnseignementApport")->setGeometry(328, 70, 110, 16);
    VokPanelApprt = ipe::Champ(g);
    VokPanelApprt->setGeometry(440, 68, 60, 19);
    ipe::Etiquette(g, "FicAffInfosProfesseurEnseignementCommentaire")->setGeometry(8, 94, 110, 16);
    PanelCommentaire = ipe::Champ(g);
    PanelCommentaire->setGeometry(120, 92, 490, 19);
    // This height, with those of the complementary service and of PanelHSA, is fixed: Disposer
    // shares out only what the three leave.
    VokPanelPresentationPoste->setFixedHeight(120);

    VokPanelDetailHeures = new QGroupBox(TexteTraduit("FicAffInfosProfesseurEnseignementDetailHeures"), racine);
    PanelListeHeures = new QWidget(VokPanelDetailHeures);
    ListeDetailHeures = ListeNommee(PanelListeHeures, "ListeDetailHeures");
    ListeDetailHeures->Liste()->SetFixedCols(0);
    // The title takes row 0 of the list, so the data start at row 1; the lookup of a line below
    // allows for it.
    ListeDetailHeures->Liste()->SetFixedRows(1);
    ListeDetailHeures->Liste()->SetVokOptions(0);
    // The totals are a list of their own, of a single row without a title, so they stay in view
    // while the detail scrolls.
    ListeTotaliteHeures = ListeNommee(PanelListeHeures, "ListeTotaliteHeures");
    ListeTotaliteHeures->Liste()->SetFixedCols(0);
    ListeTotaliteHeures->Liste()->SetFixedRows(0);
    ListeTotaliteHeures->Liste()->SetVokOptions(0);
    ListeTotaliteHeures->SetScrollBars(TScrollStyle::ssNone);

    VokPanelAHE = new QGroupBox(TexteTraduit("FicAffInfosProfesseurEnseignementACP"), racine);
    PanelAHEProfesseur = new QWidget(VokPanelAHE);
    ListeAHEProfesseur = ListeNommee(PanelAHEProfesseur, "ListeAHEProfesseur");
    ListeAHEProfesseur->Liste()->SetFixedCols(0);
    ListeAHEProfesseur->Liste()->SetFixedRows(0);
    // In consultation the list gets no modification option; SurRequeteModification refuses there
    // too.
    ListeAHEProfesseur->Liste()->SetVokOptions(FConsultation ? 0 : AvecModification);
    ListeTotaliteAHEProfesseur = new TQxSkinListe(PanelAHEProfesseur);
    ListeTotaliteAHEProfesseur->Liste()->SetFixedCols(0);
    ListeTotaliteAHEProfesseur->Liste()->SetFixedRows(0);
    ListeTotaliteAHEProfesseur->Liste()->SetVokOptions(0);
    ListeTotaliteAHEProfesseur->SetScrollBars(TScrollStyle::ssNone);

    VokPanelComplementService = new QGroupBox(TexteTraduit("FicAffInfosProfesseurEnseignementComplementService"), racine);
    QWidget* c = VokPanelComplementService;
    ipe::Etiquette(c, "FicAffInfosProfesseurEnseignementEtablissement")->setGeometry(8, 22, 110, 16);
    ComboBoxEtablissementVS = new QComboBox(c);
    ComboBoxEtablissementVS->setGeometry(120, 20, 300, 21);
    BtnEtablissementVS = ipe::BoutonPoints(c);
    BtnEtablissementVS->move(424, 22);
    ipe::Etiquette(c, "FicAffInfosProfesseurEnseignementDuree")->setGeometry(450, 22, 50, 16);
    PanelDureeServiceComplementaire = ipe::Champ(c);
    PanelDureeServiceComplementaire->setGeometry(500, 20, 60, 19);
    // Only a first caption: the refill at the end of the constructor replaces it.
    PanelDureeServiceComplementaire->SetCaption(QStringLiteral("2h00"));
    VokPanelComplementService->setFixedHeight(50);

    PanelHSA = new QWidget(racine);
    LabelHSA = new QLabel(PanelHSA);
    QFont gras = LabelHSA->font();
    gras.setBold(true);
    LabelHSA->setFont(gras);
    LabelDefinitionHSA = new QLabel(PanelHSA);
    LabelDefinitionHSASuite = new QLabel(PanelHSA);
    PanelHSA->setFixedHeight(54);

    // Consultation: nothing of the post or the complementary service can be changed.
    for (QWidget* w : std::initializer_list<QWidget*>{CBDiscipline, CBFonction, CBNatureSupport, CBStatut, CBSupport,
                                                     ComboBoxEtablissementVS, BtnDiscipline, BtnNatureSupport,
                                                     BtnStatut, BtnFonction, BtnEtablissementVS, PanelCommentaire,
                                                     VokPanelApprt, PanelDureeServiceComplementaire})
        w->setEnabled(!FConsultation);

    // Only the user's choices write: a filling or a selection by the program never does.
    connect(CBDiscipline, &QComboBox::activated, this, [this] { CBDisciplineChange(); });
    connect(CBFonction, &QComboBox::activated, this, [this] { CBFonctionChange(); });
    connect(CBNatureSupport, &QComboBox::activated, this, [this] { CBNatureSupportChange(); });
    connect(CBStatut, &QComboBox::activated, this, [this] { CBStatutChange(); });
    connect(CBSupport, &QComboBox::activated, this, [this] { CBSupportChange(); });
    connect(ComboBoxEtablissementVS, &QComboBox::activated, this, [this] { ComboBoxEtablissementVSChange(); });
    BtnDiscipline->OnClick = [this](QObject*) { BtnDisciplineClick(); };
    BtnFonction->OnClick = [this](QObject*) { BtnFonctionClick(); };
    BtnNatureSupport->OnClick = [this](QObject*) { BtnNatureSupportClick(); };
    BtnStatut->OnClick = [this](QObject*) { BtnStatutClick(); };
    BtnEtablissementVS->OnClick = [this](QObject*) { BtnEtablissementVSClick(); };
    // The three panels are watched through the event filter: a press locates the teacher again and
    // a double click opens the entry.
    for (QWidget* w : {static_cast<QWidget*>(VokPanelApprt), static_cast<QWidget*>(PanelCommentaire),
                       static_cast<QWidget*>(PanelDureeServiceComplementaire)})
        w->installEventFilter(this);

    // The hours detail.
    const auto detail = [this](int32_t ligne) -> const TLigneDetailHeures* {
        const int32_t i = ligne - 1;
        return i >= 0 && size_t(i) < FDetail.Lignes.size() ? &FDetail.Lignes[size_t(i)] : nullptr;
    };
    // Describes one column: its name, the key of its title, its alignment and the way to get its
    // text from a line.
    struct ColonneDetail {
        const char* Nom;
        const char* Cle;
        bool Droite;
        std::function<std::string(const TLigneDetailHeures&)> Texte;
    };
    // The names "1" to "7" are used again elsewhere: DisposerListes sets the widths by them and
    // the hint recognises column "3".
    const ColonneDetail colonnes[] = {
        {"1", "FicAffInfosProfesseurEnseignementCode", false, [](const auto& l) { return CodeMatiere(l.Matiere); }},
        {"2", "FicAffInfosProfesseurEnseignementMatiere", false, [](const auto& l) { return LibelleMatiere(l.Matiere); }},
        {"3", "FicAffInfosProfesseurEnseignementClasseGGR", false, [](const auto& l) { return l.Noms; }},
        {"4", "FicAffInfosProfesseurEnseignementEff", true, [](const auto& l) { return std::to_string(l.Effectif); }},
        {"5", "FicAffInfosProfesseurEnseignementHEns", true, [](const auto& l) { return ipe::Duree(l.HeuresEnseignement); }},
        {"6", "FicAffInfosProfesseurEnseignementTaux", true,
         [](const auto& l) {
             // The cell stays empty when the weighting is not to be shown for this line or when no
             // hook gives its label.
             const auto& libelle = CrochetsDesOperationsCours().LibellePonderation;
             return PonderationVisible(l) && libelle ? libelle(l.Ponderation) : std::string();
         }},
        {"7", "FicAffInfosProfesseurEnseignementHPond", true,
         [](const auto& l) { return PonderationVisible(l) ? ipe::Duree(l.HeuresPonderation) : std::string(); }},
    };
    // The drawers capture the column by copy, and they must: the array is local to the
    // constructor, while the list calls them long after it has ended.
    for (const ColonneDetail& col : colonnes)
        ListeDetailHeures->AjouterColonne(
            col.Nom, 50, ipe::Titre(col.Cle), nullptr,
            [detail, col](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                QPainter* p = l->Canvas();
                const TLigneDetailHeures* d = detail(ligne);
                if (p != nullptr && d != nullptr) {
                    p->setPen(Qt::black);
                    ipe::Cellule(*p, rect, col.Texte(*d), col.Droite);
                }
            },
            nullptr, "");
    ListeDetailHeures->SurAccederHint = [detail](QObject*, uint32_t, uint32_t ligne, TypeNomColonne& colonne, int32_t&) {
        // The hint counts its rows without the title, while the lookup expects the list's rows,
        // hence the + 1. Only the column of classes has a hint, with the long names.
        const TLigneDetailHeures* d = detail(int32_t(ligne) + 1);
        return d != nullptr && colonne == "3" ? d->NomsLongs : std::string();
    };
    ListeDetailHeures->SurRequeteModification = [this](QObject*, TListCoord) { return !FConsultation; };
    // Makes the drawer of one total column. The number is the column's name: 8 writes the label,
    // 10 the taught hours, 12 the weighted hours, while 9 and 11 only paint the background.
    const auto total = [this](int32_t quoi) {
        return [this, quoi](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            if (p == nullptr)
                return;
            p->save();
            p->fillRect(rect, QCouleur(ListeTotaliteHeures->JeuCouleurs().Couleurs[4]));
            p->setPen(Qt::white);
            // Without any line, column 8 says that there are no hours and the totals stay blank
            // instead of showing zeros.
            const bool lignes = !FDetail.Lignes.empty();
            std::string texte;
            if (quoi == 8)
                texte = TraduireCle(lignes ? "FicAffInfosProfesseurEnseignementTotalDesHeuresEnseignement"
                                           : "FicAffInfosProfesseurEnseignementAucuneHeureDEnseignement");
            else if (quoi == 10 && lignes)
                texte = ipe::Duree(FDetail.TotalEnseignement);
            else if (quoi == 12 && lignes)
                texte = ipe::Duree(FDetail.TotalPonderation);
            ipe::Cellule(*p, rect, texte, quoi != 8, true);
            p->restore();
        };
    };
    // The five columns sit under the seven of the detail: 8 under the first three, 9 under the
    // headcount, and 10, 11 and 12 under the last three.
    for (int32_t n = 8; n <= 12; ++n)
        ListeTotaliteHeures->AjouterColonne(std::to_string(n), 50, nullptr, nullptr, total(n), nullptr, "");

    // The activities.
    const auto activite = [this](int32_t ligne) -> const TActiviteComplementaire* {
        // This list has no title row, so here the row is the index itself, unlike in the hours
        // detail.
        return ligne >= 0 && size_t(ligne) < FActivites.size() ? &FActivites[size_t(ligne)] : nullptr;
    };
    ListeAHEProfesseur->AjouterColonne(
        "1a", 410, nullptr, nullptr,
        [activite](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            const TActiviteComplementaire* a = activite(ligne);
            if (QPainter* p = l->Canvas(); p != nullptr && a != nullptr)
                ipe::Cellule(*p, rect,
                             a->Libelle + TraduireCle(a->Academique ? "FicAffInfosProfesseurEnseignementAHE_A"
                                                                    : "FicAffInfosProfesseurEnseignementAHE_E"),
                             false);
        },
        nullptr, "");
    ListeAHEProfesseur->AjouterColonne(
        "2a", 50, nullptr, nullptr,
        [activite](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            const TActiviteComplementaire* a = activite(ligne);
            if (QPainter* p = l->Canvas(); p != nullptr && a != nullptr)
                ipe::Cellule(*p, rect, ipe::Duree(a->Duree), true);
        },
        nullptr, "");
    ListeAHEProfesseur->SurRequeteModification = [this](QObject*, TListCoord) { return !FConsultation; };
    // Makes the two drawers of the activities' total row: false for the label, true for the
    // duration.
    const auto totalAHE = [this](bool duree) {
        return [this, duree](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            if (p == nullptr)
                return;
            p->save();
            p->fillRect(rect, QCouleur(ListeTotaliteAHEProfesseur->JeuCouleurs().Couleurs[4]));
            p->setPen(Qt::white);
            const bool avec = !FActivites.empty();
            std::string texte;
            if (!duree)
                texte = TraduireCle(avec ? "FicAffInfosProfesseurEnseignementTotalDesHeuresComplémentaires"
                                         : "FicAffInfosProfesseurEnseignementAucuneActivitéComplémentaire");
            else if (avec)
                texte = SurArticleLu(ipe::Prof(), FProfesseur, std::string(), [] {
                    // The total comes from the teacher's own record, not from a sum over
                    // FActivites. ActualiserHSA adds the same two values.
                    return ipe::Duree(AHEProfesseurCourant() + DechargeProfesseurCourant());
                });
            ipe::Cellule(*p, rect, texte, duree, true);
            p->restore();
        };
    };
    // The same widths as the columns "1a" and "2a", so that the total falls under the durations.
    ListeTotaliteAHEProfesseur->AjouterColonne("3a", 410, nullptr, nullptr, totalAHE(false), nullptr, "");
    ListeTotaliteAHEProfesseur->AjouterColonne("4a", 50, nullptr, nullptr, totalAHE(true), nullptr, "");

    RemplirCombos();
    // Has to come last: it fills, selects and lays out the widgets created above.
    RemplirInfosEnseignementProfesseurCourant();
}

TFicheAffichageInfosProfesseurEnseignement::~TFicheAffichageInfosProfesseurEnseignement() = default;

bool TFicheAffichageInfosProfesseurEnseignement::eventFilter(QObject* objet, QEvent* evenement)
{
    // Each entry handler checks the consultation mode and the selection itself, so the filter only
    // routes the event. The double click is consumed whether or not an entry opened.
    if (evenement->type() == QEvent::MouseButtonDblClick) {
        if (objet == VokPanelApprt)
            VokPanelApprtDblClick();
        else if (objet == PanelCommentaire)
            PanelCommentaireDblClick();
        else if (objet == PanelDureeServiceComplementaire)
            PanelDureeServiceComplementaireDblClick();
        return true;
    }
    if (evenement->type() == QEvent::MouseButtonPress && objet != nullptr)
        ReactualiserSelectionProfesseur();
    return QWidget::eventFilter(objet, evenement);
}

// Gives the first selected teacher and makes it current, or gives 0. The handlers call it just
// before they write, because the selection or the current record may have changed since the page
// was filled.
uint32_t TFicheAffichageInfosProfesseurEnseignement::ReactualiserSelectionProfesseur()
{
    // Cleared first, so that each early return leaves no teacher selected.
    FProfesseur = 0;
    TProfesseur* p = ipe::Prof();
    // LocaliserPremierSelectionne makes the teacher current, so ProfesseurCourant can be read only
    // after it has succeeded.
    if (p == nullptr || InfosGenre(ipe::GenreProfesseurs).Selection.Nombre == 0 ||
        !LocaliserPremierSelectionne(ipe::GenreProfesseurs))
        return 0;
    FProfesseur = ProfesseurCourant();
    // Read without writing: the record is stored on the first change only.
    if (FProfesseur != 0 && !LireInfosProfesseurPourLecture(FProfesseur))
        FProfesseur = 0;
    // Done last, so that callers can go straight on to the setters of the current teacher.
    if (FProfesseur != 0)
        RendreProfesseurCourant(FProfesseur);
    return FProfesseur;
}

void TFicheAffichageInfosProfesseurEnseignement::RemplirCombos()
{
    {
        const QSignalBlocker b(CBDiscipline);
        CBDiscipline->clear();
        // Here the item of none carries the unnamed discipline's own record and not 0, so choosing
        // it writes that record. The loop below skips the record, which would otherwise appear
        // twice.
        ipe::AjouterItem(*CBDiscipline, TraduireCle("FicLstEditionAucune"), DisciplineSansNom());
        if (cadre::Handle(TableDiscipline) != nullptr)
            for (uint32_t d : cadre::NumerosDansIndex(TableDiscipline, 3))
                if (d != DisciplineSansNom()) {
                    const std::string nom = cadre::Texte(TableDiscipline, d, offsetof(TDiscipline, Nom), sizeof(TDiscipline::Nom));
                    const std::string libelle = cadre::Texte(TableDiscipline, d, offsetof(TDiscipline, Libelle), sizeof(TDiscipline::Libelle));
                    ipe::AjouterItem(*CBDiscipline, nom + "   " + libelle, d);
                }
    }
    // Common filling of the combos that list a table. The index number sets the order of the
    // items, and a null key for none leaves that item out.
    const auto nomenclature = [](QComboBox* combo, const char* aucun, const cadre::Table& table, int32_t index,
                                 const std::function<std::string(uint32_t)>& texte) {
        const QSignalBlocker b(combo);
        combo->clear();
        if (aucun != nullptr)
            ipe::AjouterItem(*combo, TraduireCle(aucun), 0);
        // Without a handle on the table, the combo keeps at most its item of none.
        if (cadre::Handle(table) != nullptr)
            for (uint32_t n : cadre::NumerosDansIndex(table, index))
                ipe::AjouterItem(*combo, texte(n), n);
    };
    nomenclature(CBFonction, "FicLstEditionAucune", TableFonctionProf, 3,
                 [](uint32_t n) { return ipe::Libelle25(TableFonctionProf, n); });
    nomenclature(CBNatureSupport, "FicLstEditionAucune", TableNatureSupport, 3,
                 [](uint32_t n) { return LibelleNatureSupport(n); });
    // There is no item of none here, so a teacher whose status is 0 leaves the combo without a
    // current item.
    nomenclature(CBStatut, nullptr, TableStatut, 4, [](uint32_t n) { return LibelleStatut(n); });
    nomenclature(ComboBoxEtablissementVS, "FicLstEditionAucun", TableEtablissementVS, 3,
                 [](uint32_t n) { return NomEtablissementVS(n); });
    {
        const QSignalBlocker b(CBSupport);
        CBSupport->clear();
        // The position of an item must equal its value, 0 to 2, because CBSupportChange writes the
        // position itself.
        for (uint8_t s = 0; s < 3; ++s)
            ipe::AjouterItem(*CBSupport, TexteSupport(s), s);
    }
}

void TFicheAffichageInfosProfesseurEnseignement::SelectionnerCombos()
{
    TProfesseur* p = ipe::Prof();
    const TInfosProfesseur* i = ipe::Infos();
    // Expects ReactualiserSelectionProfesseur to have read both records. Without a teacher each
    // combo is asked for 0, which selects the item of none where one carries 0.
    const bool avec = FProfesseur != 0 && p != nullptr && i != nullptr;
    ipe::Selectionner(*CBDiscipline, avec ? p->Discipline : 0);
    ipe::Selectionner(*CBFonction, avec ? i->FonctionProf : 0);
    ipe::Selectionner(*CBNatureSupport, avec ? i->NatureSupport : 0);
    // A teacher without status shows none rather than the first one.
    ipe::Selectionner(*CBStatut, avec ? p->Statut : 0);
    ipe::Selectionner(*CBSupport, avec ? i->Support : 0);
    ipe::Selectionner(*ComboBoxEtablissementVS, avec ? p->EtablissementVS : 0);
    // A teacher's establishment that is not in the list is shown as none, while the other combos
    // stay empty in that case.
    if (ComboBoxEtablissementVS->currentIndex() < 0) {
        const QSignalBlocker b(ComboBoxEtablissementVS);
        ComboBoxEtablissementVS->setCurrentIndex(0);
    }
    // Item 0 is none, so the duration can be entered only from item 1 on. The double click handler
    // tests the record for the same condition.
    PanelDureeServiceComplementaire->setEnabled(!FConsultation && ComboBoxEtablissementVS->currentIndex() > 0);
}

// The full refresh, called after most edits. The order counts: teacher, combos, hours and
// activities, then the layout and the balance, which both need the new FDetail.
void TFicheAffichageInfosProfesseurEnseignement::RemplirInfosEnseignementProfesseurCourant()
{
    ReactualiserSelectionProfesseur();
    TProfesseur* p = ipe::Prof();
    const bool avec = FProfesseur != 0 && p != nullptr;
    VokPanelApprt->SetCaption(avec ? QString::fromStdString(" " + ipe::Duree(p->QuotiteService)) : QString());
    // Refilled each time, since the choice windows may have changed the lists. clear() drops the
    // current item, so the selection has to follow.
    RemplirCombos();
    SelectionnerCombos();
    PanelCommentaire->SetCaption(avec ? QString::fromStdString(" " + CommentaireProfesseurCourant()) : QString());
    PanelDureeServiceComplementaire->SetCaption(
        avec ? QString::fromStdString(" " + ipe::Duree(p->DureeComplementaireService)) : QString());
    // Without the hook, null weightings are shown.
    const auto& nulle = CrochetsDeLEnseignementProfesseur().AfficherPonderationNulle;
    // Without a teacher, FDetail and FActivites are replaced by empty values, so the lists do not
    // keep the previous teacher's lines.
    FDetail = avec ? DetailHeuresEnseignement(FProfesseur, nulle ? nulle() : true) : TDetailHeuresEnseignement{};
    const auto& activites = CrochetsDeLEnseignementProfesseur().ActivitesComplementaires;
    FActivites = avec && activites ? activites(FProfesseur) : std::vector<TActiviteComplementaire>{};
    // The two calculations above may have moved the current teacher, and ActualiserHSA reads the
    // current record.
    if (avec)
        RendreProfesseurCourant(FProfesseur);
    DisposerListes();
    ActualiserHSA();
}

void TFicheAffichageInfosProfesseurEnseignement::ActualiserHSA()
{
    TProfesseur* p = ipe::Prof();
    if (FProfesseur == 0 || p == nullptr) {
        LabelHSA->clear();
        LabelDefinitionHSA->clear();
        LabelDefinitionHSASuite->clear();
        return;
    }
    const double hsa = HSAProfesseur(FProfesseur);
    // Made current again after the balance has been computed, since the two reads below take the
    // current teacher; p is read once more further down, hence the second call.
    RendreProfesseurCourant(FProfesseur);
    const double activites = AHEProfesseurCourant() + DechargeProfesseurCourant();
    RendreProfesseurCourant(FProfesseur);
    LabelHSA->setText(QString::fromStdString(TexteHSA(hsa)));
    LabelDefinitionHSA->setText(TexteTraduit("FicAffInfosProfesseurEnseignementHSA"));
    // Spells out the terms of the balance. With 16 hours taught, 1 weighted, 2 of activities and a
    // QuotiteService of 18, it reads (16 + 1 + 2) - 18, which makes 1 hour. The figure in LabelHSA
    // comes from HSAProfesseur, not from this line.
    LabelDefinitionHSASuite->setText(QString::fromStdString(
        TraduireCle("FicAffInfosProfesseurEnseignementSoit") + " (" + ipe::Duree(FDetail.TotalEnseignement) + " + " +
        ipe::Duree(FDetail.TotalPonderation) + " + " + ipe::Duree(activites) + ") - " + ipe::Duree(p->QuotiteService)));
}

// Sizes both lists to their number of lines within the height that Disposer gave to their groups.
// It is therefore called after a change of data as well as after a change of size.
void TFicheAffichageInfosProfesseurEnseignement::DisposerListes()
{
    const size_t c = ipe::Classe(this);
    const int32_t largeurs[7] = {ipe::L1[c], ipe::L2[c], ipe::L3[c], ipe::L4[c], ipe::L5[c], ipe::L5[c], ipe::L5[c]};
    for (int32_t i = 0; i < 7; ++i)
        ListeDetailHeures->AffecterLargeurColonneNommee(std::to_string(i + 1), largeurs[i]);
    // Covers the first three columns of the detail: for class 3, 70 + 150 + 120 + 2 = 342.
    ListeTotaliteHeures->AffecterLargeurColonneNommee("8", largeurs[0] + largeurs[1] + largeurs[2] + 2);
    ListeTotaliteHeures->AffecterLargeurColonneNommee("9", largeurs[3]);
    for (const char* n : {"10", "11", "12"})
        ListeTotaliteHeures->AffecterLargeurColonneNommee(n, largeurs[4]);
    const int32_t lignes = int32_t(FDetail.Lignes.size());
    ListeDetailHeures->InitialiserLignes(lignes, 0, 0);
    ListeDetailHeures->SetScrollBars(lignes > 1 ? TScrollStyle::ssVertical : TScrollStyle::ssNone);
    ListeTotaliteHeures->InitialiserLignes(1, 0, 0);
    const int32_t hauteurLigne = ListeDetailHeures->Liste()->DefaultRowHeight();
    // The 18 makes room for the vertical bar, which appears from two lines on; the condition must
    // stay the same as for SetScrollBars above.
    const int32_t largeur = ListeDetailHeures->LargeurNecessaire() + (lignes > 1 ? 18 : 0);
    const int32_t hauteurTotal = hauteurLigne + 2;
    const int32_t client = std::max(0, VokPanelDetailHeures->height() - 20);
    // Height of the title, the lines and the total row, cut to the room available. With 4 lines
    // and rows of 17, that is 5 * 18 + 2 + 19 + 1 = 112. In a group 100 high, client is 80 and h
    // becomes 77, so the detail gets 58 and scrolls.
    const int32_t h = std::min(client - 3, (lignes + 1) * (hauteurLigne + 1) + 2 + hauteurTotal + 1);
    // h is negative while the group has no useful height yet, hence the lower bound of 0 here and
    // below.
    PanelListeHeures->setGeometry(10, 18, largeur, std::max(0, h));
    ListeDetailHeures->setGeometry(0, 0, largeur, std::max(0, h - hauteurTotal));
    // The total row is set against the bottom of the panel, whatever the detail above has lost.
    ListeTotaliteHeures->setGeometry(0, std::max(0, h - hauteurTotal), largeur, hauteurTotal);
    ListeDetailHeures->Liste()->update();
    ListeTotaliteHeures->Liste()->update();

    const int32_t activites = int32_t(FActivites.size());
    ListeAHEProfesseur->InitialiserLignes(activites, 0, 0);
    ListeAHEProfesseur->SetScrollBars(activites > 1 ? TScrollStyle::ssVertical : TScrollStyle::ssNone);
    ListeTotaliteAHEProfesseur->InitialiserLignes(1, 0, 0);
    int32_t la = 410 + 50 + 4;
    // No title row here, so the count is taken as it is: 3 activities with rows of 17 give 3 * 18
    // + 2 + 19 + 1 = 76.
    int32_t ha = activites * (hauteurLigne + 1) + 2 + hauteurTotal + 1;
    const int32_t clientAHE = std::max(0, VokPanelAHE->height() - 20);
    // If the activities do not fit, the panel is cut to the group and widened by 18 for the scroll
    // bar, from 464 to 482.
    if (ha > clientAHE - 3) {
        ha = clientAHE - 3;
        la += 18;
    }
    PanelAHEProfesseur->setGeometry(10, 18, la, std::max(0, ha));
    ListeAHEProfesseur->setGeometry(0, 0, la, std::max(0, ha - hauteurTotal));
    ListeTotaliteAHEProfesseur->setGeometry(0, std::max(0, ha - hauteurTotal), la, hauteurTotal);
    // Without activities the whole panel is hidden, its total row included.
    PanelAHEProfesseur->setVisible(activites > 0);
}

// Stacks the five blocks from top to bottom. Three have fixed heights; the hours and the
// activities share the rest.
void TFicheAffichageInfosProfesseurEnseignement::Disposer()
{
    QWidget* r = PanelInfosProfesseurEnseignement;
    const int32_t l = r->width();
    int32_t y = 0;
    VokPanelPresentationPoste->setGeometry(0, y, l, VokPanelPresentationPoste->height());
    y += VokPanelPresentationPoste->height();
    const int32_t reste = std::max(0, r->height() - VokPanelPresentationPoste->height() -
                                           VokPanelComplementService->height() - PanelHSA->height());
    // For a height of 700, the fixed blocks take 120 + 50 + 54 = 224 and leave 476: 312 for the
    // hours and 164 for the activities. With nothing left, heures is -5, hence the bounds below.
    const int32_t heures = reste * 2 / 3 - 5, ahe = reste - heures;
    VokPanelDetailHeures->setGeometry(0, y, l, std::max(0, heures));
    y += std::max(0, heures);
    VokPanelAHE->setGeometry(0, y, l, std::max(0, ahe));
    y += std::max(0, ahe);
    VokPanelComplementService->setGeometry(0, y, l, VokPanelComplementService->height());
    y += VokPanelComplementService->height();
    PanelHSA->setGeometry(0, y, l, PanelHSA->height());
    LabelHSA->setGeometry(8, 2, l - 16, 16);
    LabelDefinitionHSA->setGeometry(8, 20, l - 16, 16);
    LabelDefinitionHSASuite->setGeometry(8, 36, l - 16, 16);
    // Comes last because the lists are fitted to the group heights set just above.
    DisposerListes();
}

void TFicheAffichageInfosProfesseurEnseignement::RafraichirListeProfesseurs()
{
    InfosGenre(ipe::GenreProfesseurs).Affichage->Invalider(true, false);
}

// ---- The combo boxes ---------------------------------------------------------------------------------

void TFicheAffichageInfosProfesseurEnseignement::CBDisciplineChange()
{
    // This guard recurs in the handlers below. Locating the teacher is part of the work and not
    // only a test: it makes current the record that the setter changes.
    if (FConsultation || ReactualiserSelectionProfesseur() == 0 || CBDiscipline->currentIndex() < 0)
        return;
    // The item of none writes the unnamed discipline, the number that RemplirCombos gave to it.
    ModifierDisciplineProfesseurCourant(ipe::Reference(*CBDiscipline, CBDiscipline->currentIndex()));
    RafraichirListeProfesseurs();
}

void TFicheAffichageInfosProfesseurEnseignement::CBFonctionChange()
{
    if (FConsultation || ReactualiserSelectionProfesseur() == 0 || CBFonction->currentIndex() < 0)
        return;
    // The setter takes no teacher: it acts on the information record that the guard has just read.
    ModifierFonctionProfInfosProfesseur(ipe::Reference(*CBFonction, CBFonction->currentIndex()));
    RafraichirListeProfesseurs();
}

void TFicheAffichageInfosProfesseurEnseignement::CBNatureSupportChange()
{
    if (FConsultation || ReactualiserSelectionProfesseur() == 0 || CBNatureSupport->currentIndex() < 0)
        return;
    ModifierNatureSupportInfosProfesseur(ipe::Reference(*CBNatureSupport, CBNatureSupport->currentIndex()));
    RafraichirListeProfesseurs();
}

void TFicheAffichageInfosProfesseurEnseignement::CBStatutChange()
{
    // No item (a teacher without status) writes nothing.
    if (FConsultation || ReactualiserSelectionProfesseur() == 0 || CBStatut->currentIndex() < 0)
        return;
    ModifierStatutProfesseurCourant(ipe::Reference(*CBStatut, CBStatut->currentIndex()));
    RafraichirListeProfesseurs();
}

void TFicheAffichageInfosProfesseurEnseignement::CBSupportChange()
{
    if (FConsultation || ReactualiserSelectionProfesseur() == 0 || CBSupport->currentIndex() < 0)
        return;
    // The position is the value here, as RemplirCombos adds the supports in the order 0, 1, 2.
    ModifierSupportInfosProfesseur(uint8_t(CBSupport->currentIndex()));
    RafraichirListeProfesseurs();
}

void TFicheAffichageInfosProfesseurEnseignement::ComboBoxEtablissementVSChange()
{
    if (FConsultation || ReactualiserSelectionProfesseur() == 0)
        return;
    const int32_t item = ComboBoxEtablissementVS->currentIndex();
    // Without an establishment the complementary duration is set to 0 as well, so no hours stay
    // attached to none. Moving from one establishment to another keeps the duration.
    if (item <= 0) {
        ModifierDureeComplementaireServiceProfesseurCourant(0);
        ModifierEtablissementVSProfesseurCourant(0);
    } else {
        ModifierEtablissementVSProfesseurCourant(ipe::Reference(*ComboBoxEtablissementVS, item));
    }
    // The whole page is refilled because the duration field may have to be enabled or disabled and
    // its caption changed.
    RemplirInfosEnseignementProfesseurCourant();
}

// ---- The buttons --------------------------------------------------------------------------------------

void TFicheAffichageInfosProfesseurEnseignement::BtnDisciplineClick()
{
    if (FConsultation || ReactualiserSelectionProfesseur() == 0)
        return;
    if (ChoisirDisciplineProfesseur())
        RafraichirListeProfesseurs();
    // Done even when nothing was chosen, since the window may have changed the list that fills the
    // combo.
    RemplirInfosEnseignementProfesseurCourant();
}

void TFicheAffichageInfosProfesseurEnseignement::BtnStatutClick()
{
    if (FConsultation || ReactualiserSelectionProfesseur() == 0)
        return;
    // The result is not used: the page is refilled whether or not a status was chosen.
    ChoisirStatutProfesseur();
    RemplirInfosEnseignementProfesseurCourant();
}

// Common course of the function and support nature buttons. The flag nature selects both the list
// that is read and the setter, so it has to agree with the function passed in choisir.
void TFicheAffichageInfosProfesseurEnseignement::ChoisirDansEdition(bool (*choisir)(QPoint), QWidget* bouton, bool nature)
{
    if (FConsultation || ReactualiserSelectionProfesseur() == 0)
        return;
    // The window is placed from the button's top left corner, in screen coordinates.
    if (choisir(bouton->mapToGlobal(QPoint(0, 0)))) {
        const uint32_t choisi = EntreeCourante(nature ? TypeListeEdition::NaturesSupport : TypeListeEdition::Fonctions);
        // The chosen value goes to every selected teacher.
        const TListeCardinaux& selection = InfosGenre(ipe::GenreProfesseurs).Selection;
        // The selection is copied first, so that the loop does not depend on the live list while
        // it reads and changes records.
        std::vector<uint32_t> professeurs(selection.Elements, selection.Elements + selection.Nombre);
        // Reading a teacher's information makes it the target of the setter; a teacher whose
        // information cannot be read is skipped. With three teachers selected, all three get the
        // value, whereas the combo's own handler changes only the first.
        for (uint32_t p : professeurs)
            if (LireInfosProfesseurPourLecture(p))
                nature ? ModifierNatureSupportInfosProfesseur(choisi) : ModifierFonctionProfInfosProfesseur(choisi);
        RafraichirListeProfesseurs();
    }
    RemplirInfosEnseignementProfesseurCourant();
}

// The false goes with ChoisirFonction: the value is read from the list of functions and written to
// the function.
void TFicheAffichageInfosProfesseurEnseignement::BtnFonctionClick() { ChoisirDansEdition(ChoisirFonction, BtnFonction, false); }

void TFicheAffichageInfosProfesseurEnseignement::BtnNatureSupportClick()
{
    ChoisirDansEdition(ChoisirNatureSupport, BtnNatureSupport, true);
}

void TFicheAffichageInfosProfesseurEnseignement::BtnEtablissementVSClick()
{
    if (FConsultation || ReactualiserSelectionProfesseur() == 0)
        return;
    // The teacher is located again once the window has closed, since the setter acts on the
    // current one. Only the first selected teacher is changed here, unlike with the function and
    // the support nature.
    if (ChoisirEtablissementVS(BtnEtablissementVS->mapToGlobal(QPoint(0, 0))) && ReactualiserSelectionProfesseur() != 0)
        ModifierEtablissementVSProfesseurCourant(EntreeCourante(TypeListeEdition::EtablissementsVS));
    RemplirInfosEnseignementProfesseurCourant();
}

// ---- The entries ----------------------------------------------------------------------------------------

void TFicheAffichageInfosProfesseurEnseignement::VokPanelApprtDblClick()
{
    // An entry open elsewhere is only closed.
    if (TerminerSaisieEnCours(true) || FConsultation || ReactualiserSelectionProfesseur() == 0)
        return;
    // Prof() needs no test: the selection gives a number other than 0 only if the record was
    // there.
    TypeDuree valeur{ipe::Prof()->QuotiteService};
    // valeur goes in as the present duration and comes out as the entered one. The bounds are in
    // days: 99.0 / 24.0 is 99 hours, or 4.125 days. The teacher is located again after the entry,
    // before the setter writes.
    if (!SaisirDureeJours(VokPanelApprt, VokPanelApprt->rect(), true, !SaisieDureesEnMinutes(), 0, TypeDuree{0},
                          TypeDuree{99.0 / 24.0}, valeur) ||
        ReactualiserSelectionProfesseur() == 0)
        return;
    ModifierQuotiteProfesseurCourant(valeur.Valeur);
    // The quotity enters into the balance, so the page is refilled as well as the teachers'
    // display.
    RemplirInfosEnseignementProfesseurCourant();
    RafraichirListeProfesseurs();
}

void TFicheAffichageInfosProfesseurEnseignement::PanelDureeServiceComplementaireDblClick()
{
    // The test on the establishment has to stay last: Prof() may be read only after the selection
    // has succeeded. Without an establishment there is no duration to enter.
    if (TerminerSaisieEnCours(true) || FConsultation || ReactualiserSelectionProfesseur() == 0 ||
        ipe::Prof()->EtablissementVS == 0)
        return;
    TypeDuree valeur{ipe::Prof()->DureeComplementaireService};
    if (!SaisirDureeJours(PanelDureeServiceComplementaire, PanelDureeServiceComplementaire->rect(), true,
                          !SaisieDureesEnMinutes(), 0, TypeDuree{0}, TypeDuree{99.0 / 24.0}, valeur) ||
        ReactualiserSelectionProfesseur() == 0)
        return;
    ModifierDureeComplementaireServiceProfesseurCourant(valeur.Valeur);
    RemplirInfosEnseignementProfesseurCourant();
}

void TFicheAffichageInfosProfesseurEnseignement::PanelCommentaireDblClick()
{
    if (TerminerSaisieEnCours(true) || FConsultation || ReactualiserSelectionProfesseur() == 0)
        return;
    // Kept for comparison: an entry validated without a change writes nothing and refreshes
    // nothing.
    const std::string avant = CommentaireProfesseurCourant();
    std::string texte = avant;
    TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
    if (!SaisirTexte(PanelCommentaire, TypeDonnee::Texte, PanelCommentaire->rect(), 255, true, false, false, nullptr,
                     finale, texte) ||
        texte == avant || ReactualiserSelectionProfesseur() == 0)
        return;
    ModifierCommentaireProfesseurCourant(texte);
    RemplirInfosEnseignementProfesseurCourant();
    RafraichirListeProfesseurs();
}

// ---- Integration --------------------------------------------------------------------------------------

TFicheAffichageInfosProfesseurEnseignement* FicheEnseignementProfesseur()
{
    // Gives null once the panel has been withdrawn, and also if the page was destroyed by other
    // means.
    return ipe::Integree ? ipe::Fiche.data() : nullptr;
}

void IntegrerEnseignementProfesseur(QWidget* panel)
{
    // A second call is ignored while the panel is integrated, even for another host, so the caller
    // has to withdraw it first.
    if (ipe::Integree || panel == nullptr)
        return;
    delete ipe::Fiche.data();
    // A new page for each integration: its constructor reads the consultation mode and the
    // selected teacher of the moment.
    ipe::Fiche = new TFicheAffichageInfosProfesseurEnseignement;
    // Has to be set before PlacerEnseignementProfesseur, which returns at once while it is false.
    ipe::Integree = true;
    QWidget* p = ipe::Fiche->PanelInfosProfesseurEnseignement;
    p->hide();
    p->setParent(panel);
    // Placed while still hidden, so that the panel appears at its final size.
    PlacerEnseignementProfesseur();
    p->show();
}

void RetirerEnseignementProfesseur()
{
    if (!ipe::Integree)
        return;
    // Cleared first, so that a placement or a refresh arriving during the removal does nothing.
    ipe::Integree = false;
    if (ipe::Fiche != nullptr) {
        ipe::Fiche->PanelInfosProfesseurEnseignement->hide();
        // Returned to the page so that deleting the page deletes the panel too; left in the host,
        // the panel would outlive the handlers that its widgets call.
        ipe::Fiche->PanelInfosProfesseurEnseignement->setParent(ipe::Fiche);
        delete ipe::Fiche.data();
    }
}

void PlacerEnseignementProfesseur()
{
    if (!ipe::Integree || ipe::Fiche == nullptr)
        return;
    QWidget* p = ipe::Fiche->PanelInfosProfesseurEnseignement;
    // Leaves a margin of 5 on each side: a host of 600 by 400 gives 590 by 390. A panel still held
    // by its own page is not moved.
    if (QWidget* parent = p->parentWidget(); parent != nullptr && parent != ipe::Fiche)
        p->setGeometry(5, 5, std::max(0, parent->width() - 10), std::max(0, parent->height() - 10));
    // Called even if the geometry did not change, so the blocks are stacked again in every case.
    ipe::Fiche->Disposer();
}

void ActualiserEnseignementProfesseur()
{
    // Does nothing unless the panel is integrated, so the teacher sheet can call it whichever tab
    // is shown.
    if (!ipe::Integree || ipe::Fiche == nullptr)
        return;
    ipe::Fiche->RemplirInfosEnseignementProfesseurCourant();
    ipe::Fiche->ListeDetailHeures->Liste()->update();
}
