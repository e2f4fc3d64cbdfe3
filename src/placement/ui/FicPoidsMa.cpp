/*
 * Shows the teaching weights of subjects: classes with their load on the left, the establishment's
 * limits and the subjects of the selected classes on the right. Selecting classes stores their
 * identifiers in the placement context and has the subject list rebuilt; AfficherModele then
 * copies the working tables into FClasses and FMatieres, and the drawing callbacks look each row
 * up again as it is painted. The working tables are global and tied to the display: Entrer creates
 * them and Sortir frees them. List rows count from 1 while the vectors count from 0, so
 * conversions between them appear throughout.
 */
#include "placement/ui/FicPoidsMa.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/services/UtilitairesCouleur.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinMatiere.h"
#include "placement/model/WinPoidsMa.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/ui/FicPoidsMaChoix.h"
#include "settings/InfosBase.h"
#include "controls/forms/FichesFlottantes.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fic_poids_ma {

// A QPointer turns null by itself when the form is destroyed, so the accessor below returns null
// rather than a dangling pointer.
QPointer<TFormAffichageVOK> Instance;
// True from Entrer until Sortir, or until the destruction of the current instance; a form that is
// built but not yet entered does not count as displayed.
bool GAffiche = false;

constexpr int32_t LargeurClasses = 220, LargeurLimites = 470;
constexpr int32_t LargeurCombo = 80, Marge = 5, HauteurTitre = 22;
// Indexes of the establishment's limits: maximum, morning, day, afternoon.
constexpr size_t IMaximum = 0, IMatin = 1, IJournee = 2, IApresMidi = 3;
// The choosers stand in the order morning, afternoon, whole day, which is not the order of the
// stored limits: tag 1 maps to index 3 and tag 2 to index 2. Reads and writes of a limit must both
// go through this table.
constexpr size_t IndiceDeTag[3] = {IMatin, IApresMidi, IJournee};

// The first byte holds the length and the text follows it. The length is cut to the room in the
// field, so a field of 21 bytes whose first byte says 30 yields 20 characters and no read past the
// end.
std::string Courte(const uint8_t* chaine, size_t taille)
{
    return Windows1252VersUtf8(std::string_view(reinterpret_cast<const char*>(chaine) + 1,
                                                std::min<size_t>(chaine[0], taille - 1)));
}

// Leaves the found record in the table's buffer, where callers read it straight after a true
// result. The key is compared again because the caller needs exactly this class. False also covers
// a table that is not created.
bool ChercherLigneClasse(uint32_t classe)
{
    TClassePoids* t = TableClassesPoids();
    if (t == nullptr)
        return false;
    t->Classe = classe;
    XiChercher(t, 1);
    return XiResultat == 1 && t->Classe == classe;
}
// Same contract as the class search: it moves the table's current record, so a caller that walks
// the table must save its position first.
bool ChercherLigneMatiere(uint32_t matiere)
{
    TMatierePoids* t = TableMatieresPoids();
    if (t == nullptr)
        return false;
    t->Matiere = matiere;
    XiChercher(t, 1);
    return XiResultat == 1 && t->Matiere == matiere;
}

// Used as a divisor when a load in places is turned into hours, hence the floor of 1 when the
// setting is zero.
int32_t PlacesParHeure() { return std::max<int32_t>(1, InfosBase().NombrePlacesParHeure); }

} // namespace fic_poids_ma
namespace pm = fic_poids_ma;

TFichePoidsMatieres* FichePoidsMatieres() { return qobject_cast<TFichePoidsMatieres*>(pm::Instance.data()); }
bool PoidsMatieresAffiches() { return pm::GAffiche; }

TFichePoidsMatieres::TFichePoidsMatieres(QWidget* parent) : TFormAffichageVOK(parent)
{
    // The form takes the instance's place before the tables are created; the destructor relies on
    // that pointer to know whether the tables are still its own.
    RemplacerInstance(pm::Instance);
    CreerTableClassesPoids();
    CreerTableDureesClasseMatiere();
    const bool consultation = cadre::ModeConsultation();

    FPanel = new TQxSkinPanel(this);
    FPanel->SetBevelInner(TBevelCut::bvNone);
    FPanel->SetBevelOuter(TBevelCut::bvNone);
    FControleHeberge = FPanel;

    FTitreClasses = new TQxSkinPanelTitre(FPanel);
    FTitreClasses->SetCaption(TexteTraduit("FicPoidsMaClasses"));
    FListeClasses = new TQxSkinListe(FPanel);
    FListeClasses->Liste()->SetFixedCols(0);
    FListeClasses->Liste()->SetFixedRows(1);
    FListeClasses->Liste()->SetVokOptions(AvecMultiSelec);
    FListeClasses->SetScrollBars(TScrollStyle::ssVertical);
    auto titreClasses = [this](TVokStringList*, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) {
        DessinerTitre(FListeClasses, colonne, rect);
    };
    auto celluleClasse = [this](TVokStringList*, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        DessinerClasse(colonne, ligne, rect);
    };
    // The names "1" and "2" are more than labels: the drawing methods convert them to numbers to
    // decide what a cell shows. Renaming a column means changing those tests too.
    FListeClasses->AjouterColonne("1", pm::LargeurClasses - 50, titreClasses, nullptr, celluleClasse, nullptr, "");
    FListeClasses->AjouterColonne("2", 50, titreClasses, nullptr, celluleClasse, nullptr,
                                  TraduireCle("FicPoidsMaHintPoidsCumul"));
    FListeClasses->SurSelection = [this](QObject*) { ListePoMaClassesSurSelection(); };

    FGroupBoxLimites = new TQxSkinGroupBox(FPanel);
    FGroupBoxLimites->SetCaption(TexteTraduit("FicPoidsMaLimitesTitre"));
    const char* libelles[3] = {"FicPoidsMaLimiteMatin", "FicPoidsMaLimiteApMidi", "FicPoidsMaLimiteJournee"};
    for (int32_t tag = 0; tag < 3; ++tag) {
        FLabelsLimites[size_t(tag)] = new QLabel(TexteTraduit(libelles[tag]), FGroupBoxLimites);
        auto* combo = new TQxbsSkinComboBox(FGroupBoxLimites);
        FCombosLimites[size_t(tag)] = combo;
        combo->setEnabled(!consultation);
        // Filling a chooser also emits this signal. FRemplissage keeps such changes from being
        // taken for the user's and written to the settings.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, tag](int) {
            if (!FRemplissage)
                ComboLimiteChange(tag);
        });
    }
    FLabelLimiteSemaine = new QLabel(FGroupBoxLimites);
    // Must come after the three choosers and the week label are created, since it fills the former
    // and ends by writing the latter.
    RemplirLimites();

    FTitreMatieres = new TQxSkinPanelTitre(FPanel);
    FTitreMatieres->SetCaption(TexteTraduit("FicPoidsMaMatieres"));
    FListeMatieres = new TQxSkinListe(FPanel);
    FListeMatieres->Liste()->SetFixedCols(0);
    FListeMatieres->Liste()->SetFixedRows(1);
    FListeMatieres->Liste()->SetVokOptions(AvecMultiSelec);
    FListeMatieres->SetScrollBars(TScrollStyle::ssVertical);
    auto titreMatieres = [this](TVokStringList*, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) {
        DessinerTitre(FListeMatieres, colonne, rect);
    };
    auto celluleMatiere = [this](TVokStringList*, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        DessinerMatiere(colonne, ligne, rect);
    };
    // Names 1 to 6 serve as drawing case, sort number and title index alike. The fixed widths, all
    // but column 3, add up to 30 + 80 + 50 + 60 + 50 = 270, the figure Disposer subtracts;
    // changing one here means changing it there.
    const struct {
        const char* Nom;
        int32_t Largeur;
        const char* Conseil;
    } colonnes[] = {{"1", 30, "FicPoidsMaHintCouleurMatiere"}, {"2", 80, nullptr},
                    {"3", pm::LargeurLimites - 200, nullptr},       {"4", 50, "FicPoidsMaHintPoidsMatiere"},
                    {"5", 60, "FicPoidsMaHintDureeMat"},        {"6", 50, "FicPoidsMaHintPoidsMatiereClasse"}};
    for (const auto& c : colonnes)
        FListeMatieres->AjouterColonne(c.Nom, c.Largeur, titreMatieres, nullptr, celluleMatiere, nullptr,
                                       c.Conseil != nullptr ? TraduireCle(c.Conseil) : std::string());
    FListeMatieres->SetNombreTris(1);
    FListeMatieres->AffecterColonneDeTri(1, "3");
    FListeMatieres->SurTrierColonnes = [this](QObject*, TypeTrisChanges) {
        ListePoidsMatieresSurTrierColonnes(std::atoi(FListeMatieres->ColonneDeTri(1).c_str()));
    };
    // Whether the press that selects is on the weight column (the press is seen before the list's own).
    FListeMatieres->Liste()->viewport()->installEventFilter(this);
    // The selection callback carries no column, so it is worked out from the last press recorded
    // by eventFilter. A negative abscissa, set by a key press, stands for no column, and the
    // weight chooser is then left alone.
    FListeMatieres->SurSelection = [this](QObject*) {
        ListePoidsMatieresSurSelection(FXPression >= 0 && FListeMatieres->NomColonneAuPoint(FXPression) == "4");
    };
    FListeMatieres->hide();

    FPanelSelecClasse = new TQxSkinPanel(FPanel);
    auto* label = new QLabel(TexteTraduit("FicPoidsMaSelec"), FPanelSelecClasse);
    label->setAlignment(Qt::AlignCenter);
    label->setObjectName(QStringLiteral("LabelSelecClasse"));
    // Matches the sort column "3" given to the list above, so the state and the displayed sort
    // start out in agreement.
    ContextePlacement().PoidsMatieres.Tri = 3;
    Disposer();
}

TFichePoidsMatieres::~TFichePoidsMatieres()
{
    // The chooser is withdrawn from the floating forms before it is deleted, so that no
    // registration outlives it.
    if (FChoix != nullptr) {
        RetirerFicheFlottante(FChoix);
        delete FChoix;
        FChoix = nullptr;
    }
    // If another form has become the instance, the tables and the display flag belong to it and
    // must be left untouched.
    if (pm::Instance == this) {
        pm::Instance = nullptr;
        // The working tables live with the display.
        LibererTableClassesPoids();
        LibererTableMatieresPoids();
        LibererTableDureesClasseMatiere();
        pm::GAffiche = false;
    }
}

// ---- Display operations

void TFichePoidsMatieres::Entrer()
{
    // Sortir frees the tables, so a form that is shown again has to create them anew before
    // anything is computed. The limits are reloaded as well, since the settings may have changed
    // in between.
    pm::GAffiche = true;
    CreerTableClassesPoids();
    CreerTableDureesClasseMatiere();
    RemplirLimites();
    Actualiser(0);
}

void TFichePoidsMatieres::Sortir()
{
    // The chooser is closed first, while the subject table it works with still exists.
    FermerChoix();
    LibererTableClassesPoids();
    LibererTableMatieresPoids();
    LibererTableDureesClasseMatiere();
    pm::GAffiche = false;
}

void TFichePoidsMatieres::Actualiser(int32_t) { ActualiserPoidsPedagogiques(ContextePlacement().PoidsMatieres, 3); }

// ---- What the model shows

void TFichePoidsMatieres::AfficherModele(int32_t quoi)
{
    switch (quoi) {
    case AffichagePoids::Classes: {
        // Holds the class identifiers in the order of key 2; row i + 1 of the list is element i
        // here. The drawing and the selection depend on this match, so the vector and the row
        // count are always renewed together.
        FClasses.clear();
        if (TClassePoids* t = TableClassesPoids()) {
            // Puts the table back on its former record once the walk is over, as the table is
            // shared.
            XiPositionGuard garde(t);
            for (bool ok = XiPremier(t, 2); ok; ok = XiSuivant(t, 2))
                FClasses.push_back(t->Classe);
        }
        FListeClasses->ViderSelection();
        FListeClasses->InitialiserLignes(int32_t(FClasses.size()), 0, 0);
        // The selection is kept as identifiers in the context, not as row numbers, so it survives
        // a reload that moves the rows. A class that has left the table is simply not selected
        // again.
        const std::vector<uint32_t>& selection = ContextePlacement().PoidsMatieres.Classes;
        for (size_t i = 0; i < FClasses.size(); ++i)
            if (std::find(selection.begin(), selection.end(), FClasses[i]) != selection.end())
                FListeClasses->SelectionnerLigne(uint32_t(i + 1));
        FListeClasses->update();
        FListeClasses->Liste()->viewport()->update();
        break;
    }
    case AffichagePoids::Matieres:
        FMatieres.clear();
        if (TMatierePoids* t = TableMatieresPoids()) {
            XiPositionGuard garde(t);
            // Key 2 carries the current sort, so reading the table again after the sort keys are
            // recomputed is enough to reorder the rows.
            for (bool ok = XiPremier(t, 2); ok; ok = XiSuivant(t, 2))
                FMatieres.push_back(t->Matiere);
        }
        FListeMatieres->show();
        FPanelSelecClasse->hide();
        FListeMatieres->InitialiserLignes(int32_t(FMatieres.size()), 0, 0);
        ReselectionnerMatieres();
        Disposer();
        break;
    // Without a class there are no subjects to show: the rows are dropped, the prompt panel takes
    // the list's place, and the weight chooser is closed as it has nothing left to act on.
    case AffichagePoids::AucuneClasse:
        FMatieres.clear();
        FListeMatieres->ViderSelection();
        FListeMatieres->InitialiserLignes(0, 0, 0);
        FListeMatieres->hide();
        FPanelSelecClasse->show();
        FermerChoix();
        break;
    // The rows stay as they are. Cell texts are read from the table at paint time, so a repaint is
    // enough to show changed weights.
    case AffichagePoids::RepeindreMatieres:
        ReselectionnerMatieres();
        break;
    default:
        break;
    }
}

void TFichePoidsMatieres::ReselectionnerMatieres()
{
    FListeMatieres->ViderSelection();
    const std::vector<uint32_t>& selection = ContextePlacement().PoidsMatieres.Matieres;
    for (size_t i = 0; i < FMatieres.size(); ++i)
        if (std::find(selection.begin(), selection.end(), FMatieres[i]) != selection.end())
            FListeMatieres->SelectionnerLigne(uint32_t(i + 1));
    FListeMatieres->Liste()->viewport()->update();
}

// ---- Limits

void TFichePoidsMatieres::RemplirLimites()
{
    // In each chooser the index is the limit itself, with entry 0 meaning none. With a maximum of
    // 20, morning and afternoon offer 1 to 20 and the whole day 1 to 40. A stored value beyond the
    // range is shown as the last entry; the flag prevents this display from altering the setting.
    FRemplissage = true;
    const auto& limites = InfosBase().PoidsPedagogiques;
    const int32_t maximum = std::max<int32_t>(0, limites[pm::IMaximum]);
    for (int32_t tag = 0; tag < 3; ++tag) {
        TQxbsSkinComboBox* combo = FCombosLimites[size_t(tag)];
        combo->clear();
        combo->addItem(TexteTraduit("FicPoidsMaAucune"));
        const int32_t dernier = tag == 2 ? 2 * maximum : maximum;
        for (int32_t v = 1; v <= dernier; ++v)
            combo->addItem(QString::number(v));
        combo->setCurrentIndex(std::clamp<int32_t>(limites[pm::IndiceDeTag[tag]], 0, dernier));
    }
    FRemplissage = false;
    EcrireLimiteSemaine();
}

void TFichePoidsMatieres::EcrireLimiteSemaine()
{
    // A result of 0 means that no weekly limit applies, and is written as the word for none rather
    // than as a number.
    const uint32_t limite = CalculerLimiteSemaine();
    FLabelLimiteSemaine->setText(TexteTraduit("FicPoidsMaLimiteSemaine") + QStringLiteral(" ") +
                                 (limite == 0 ? TexteTraduit("FicPoidsMaAucune") : QString::number(limite)));
}

void TFichePoidsMatieres::ComboLimiteChange(int32_t tag)
{
    if (cadre::ModeConsultation())
        return;
    // An empty chooser reports index -1, which is taken as 0, no limit. The database is marked as
    // modified only when the value really differs.
    const int32_t valeur = std::max(0, FCombosLimites[size_t(tag)]->currentIndex());
    int32_t& stockee = InfosBase().PoidsPedagogiques[pm::IndiceDeTag[tag]];
    if (stockee != valeur) {
        stockee = valeur;
        MarquerBaseModifiee();
    }
    EcrireLimiteSemaine();
    // The overload flags follow the limits even when none changed.
    ActualiserClassesPoids(1, ContextePlacement().PoidsMatieres.Classes);
    AfficherModele(AffichagePoids::Classes);
}

// ---- Selections

void TFichePoidsMatieres::ListePoMaClassesSurSelection()
{
    TEtatPoidsMatieres& etat = ContextePlacement().PoidsMatieres;
    auto& classes = etat.Classes;
    // The state is rebuilt from the list's rows at each change. Rows outside FClasses are skipped,
    // which protects the access when the list and the vector differ in size.
    classes.clear();
    for (int32_t i = 1; i <= FListeClasses->NombreLignesSelectionnees(); ++i) {
        const uint32_t ligne = FListeClasses->LigneSelectionnee(i);
        if (ligne >= 1 && ligne <= FClasses.size())
            classes.push_back(FClasses[ligne - 1]);
    }
    QString titre;
    // With one class the caption carries its name, read from the record that the search has just
    // made current, so the search must come first. Otherwise it carries the count; this also
    // covers a single class that is not found in the table.
    if (classes.empty())
        titre = TexteTraduit("FicPoidsMaMatieres");
    else if (classes.size() == 1 && pm::ChercherLigneClasse(classes.front()))
        titre = QString::fromStdString(pm::Courte(TableClassesPoids()->Nom, sizeof TableClassesPoids()->Nom) + " - " +
                                       TraduireCle("FicPoidsMaMatieres"));
    else {
        char tampon[256];
        std::snprintf(tampon, sizeof tampon, "%d %s - %s", int(classes.size()),
                      TraduireCle("WinConstClassesMin").c_str(), TraduireCle("FicPoidsMaMatieres").c_str());
        titre = QString::fromUtf8(tampon);
    }
    FTitreMatieres->SetCaption(titre);
    // An empty selection drops the subject table before the rebuild is asked for, so no rows of
    // the previous classes remain in it.
    if (classes.empty())
        LibererTableMatieresPoids();
    ConstruireListeMatieresPoids(etat);
}

void TFichePoidsMatieres::ListePoidsMatieresSurSelection(bool colonnePoids)
{
    // A selection made from the weight column also drives the chooser: no row left removes it, and
    // in consultation mode it is not opened.
    if (colonnePoids) {
        if (FListeMatieres->NombreLignesSelectionnees() == 0) {
            if (FChoix != nullptr) {
                RetirerFicheFlottante(FChoix);
                delete FChoix;
                FChoix = nullptr;
            }
        } else if (!cadre::ModeConsultation()) {
            // Being withdrawn successfully means the chooser had been closed and was kept hidden;
            // it is then replaced by a new one. A chooser that is still open is not registered, so
            // it is reused and shown again.
            if (FChoix != nullptr && RetirerFicheFlottante(FChoix)) {
                delete FChoix;
                FChoix = nullptr;
            }
            if (FChoix == nullptr) {
                FChoix = new TFichePoidsMatiereChoix(window());
                FChoix->SurFermeture = [this] { FermerChoix(); };
            }
            FChoix->show();
        }
    }
    auto& matieres = ContextePlacement().PoidsMatieres.Matieres;
    matieres.clear();
    for (int32_t i = 1; i <= FListeMatieres->NombreLignesSelectionnees(); ++i) {
        const uint32_t ligne = FListeMatieres->LigneSelectionnee(i);
        if (ligne >= 1 && ligne <= FMatieres.size())
            matieres.push_back(FMatieres[ligne - 1]);
    }
}

void TFichePoidsMatieres::ListePoidsMatieresSurTrierColonnes(int32_t tri)
{
    // A missing or non-numeric column name converts to 0 and is ignored here, leaving the sort
    // unchanged.
    if (tri < 1 || tri > 6)
        return;
    ContextePlacement().PoidsMatieres.Tri = tri;
    CalculerClesDeTriMatieres(tri);
    AfficherModele(AffichagePoids::Matieres);
}

void TFichePoidsMatieres::FermerChoix()
{
    if (FChoix == nullptr)
        return;
    FChoix->hide();
    // The local copy is needed because FChoix is cleared before the release. The release is
    // deferred since this method can be running inside the chooser's own closing callback.
    TFichePoidsMatiereChoix* choix = FChoix;
    // Kept until the base closes; a second closing frees it at the next idle pass.
    if (!EnregistrerFicheFlottante(choix, &FChoix)) {
        RetirerFicheFlottante(choix);
        FChoix = nullptr;
        choix->deleteLater();
    }
}

// ---- Drawing

void TFichePoidsMatieres::DessinerTitre(TQxSkinListe* liste, int32_t colonne, QRect& rect)
{
    QPainter* canvas = liste->Liste()->Canvas();
    if (canvas == nullptr)
        return;
    static const char* const titresClasses[] = {"FicPoidsMaNom", "FicPoidsMaPoidsClasse"};
    static const char* const titresMatieres[] = {nullptr, "FicPoidsMaCode", "FicPoidsMaLibelle",
                                                 "FicPoidsMaPoids", "FicPoidsMaDuree", "FicPoidsMaTotal"};
    // The cell is identified by the column's name, not by its position. Positions arrive counted
    // from 0, while the lookup counts from 1.
    const int32_t n = std::atoi(liste->Liste()->NomColonneVisible(colonne + 1).c_str());
    canvas->save();
    QFont police = canvas->font();
    police.setBold(true);
    canvas->setFont(police);
    if (liste == FListeMatieres && n == 1) {
        canvas->fillRect(rect, canvas->brush());
        const QImage palette = ChargerImageRessource(TClasseGraphique::Png, "PaletteDesCouleurs");
        // Subtracting the centres gives the top left corner that centres the image: for a 16 by 16
        // image in a cell centred on (100, 11), it is (93, 4).
        if (!palette.isNull())
            canvas->drawImage(rect.center() - palette.rect().center(), palette);
    } else {
        const char* cle = liste == FListeClasses ? (n >= 1 && n <= 2 ? titresClasses[n - 1] : nullptr)
                                                 : (n >= 1 && n <= 6 ? titresMatieres[n - 1] : nullptr);
        DessinerTexteCellule(*canvas, rect, 3, 2, cle != nullptr ? TexteTraduit(cle) : QString(),
                             DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    canvas->restore();
}

void TFichePoidsMatieres::DessinerClasse(int32_t colonne, int32_t ligne, QRect& rect)
{
    QPainter* canvas = FListeClasses->Liste()->Canvas();
    const int32_t r = ligne - FListeClasses->Liste()->FixedRows();
    if (canvas == nullptr || r < 0 || size_t(r) >= FClasses.size() || !pm::ChercherLigneClasse(FClasses[size_t(r)]))
        return;
    const TClassePoids& t = *TableClassesPoids();
    const int32_t n = std::atoi(FListeClasses->Liste()->NomColonneVisible(colonne + 1).c_str());
    canvas->save();
    if (n == 1) {
        DessinerTexteCellule(*canvas, rect, 3, 2, QString::fromStdString(pm::Courte(t.Nom, sizeof t.Nom)),
                             DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    } else {
        const bool selectionnee = FListeClasses->Liste()->LigneEstSelectionnee(uint32_t(r + 1));
        // An overload takes precedence over the selection, so an overloaded class keeps its
        // warning colour when selected.
        canvas->setPen(t.Surcharge != 0 ? QCouleur(0x0000FF)
                                        : (selectionnee ? QCouleur(0xFFFFFF) : QCouleur(clWindowText)));
        // The load is counted in places and shown in whole hours, rounded down: with 4 places per
        // hour, a load of 50 shows 12.
        DessinerTexteCellule(*canvas, rect, 3, 2, QString::number(t.Charge / uint32_t(pm::PlacesParHeure())),
                             DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    canvas->restore();
}

std::string TFichePoidsMatieres::TexteMatiere(int32_t colonne, uint32_t matiere) const
{
    // Moves the subject table to this row and reads everything from that record; a subject that is
    // no longer there gives an empty text.
    if (!pm::ChercherLigneMatiere(matiere))
        return {};
    const TMatierePoids& t = *TableMatieresPoids();
    const bool uneClasse = ContextePlacement().PoidsMatieres.Classes.size() == 1;
    switch (colonne) {
    case 2:
        return pm::Courte(t.Code, sizeof t.Code);
    case 3:
        return pm::Courte(t.Libelle, sizeof t.Libelle);
    case 4: {
        // One weight for every selected class, or none in common.
        const int32_t p = PoidsMaximumDeLEnsemble(t.Poids);
        if (p < 0 || (t.Poids & (t.Poids - 1)) != 0)
            return "XXX";
        return std::to_string(p);
    }
    case 5:
        // The total is in hours while the conversion takes a fraction of a day: 6 hours become
        // 0.25. With several classes selected the cell stays empty.
        return uneClasse ? TOutilDuree::DureeEnChaine(AffecterDuree(t.DureeTotale / 24.0)) : std::string();
    case 6: {
        if (!uneClasse)
            return {};
        // The small margin makes a product that falls just under a whole minute, such as
        // 89.9999999, count as 90.
        const double minutes = std::floor(t.DureeTotale * 60.0 + 1e-6);
        if (minutes <= 0)
            return "XXX";
        const int32_t w = std::max(0, PoidsMaximumDeLEnsemble(t.Poids));
        // Weight times hours, rounded up: weight 3 over 90 minutes is 4.5 and shows 5. The tiny
        // subtraction keeps an exact 6 that comes out slightly above from turning into 7.
        return std::to_string(int64_t(std::ceil(w * minutes / 60.0 - 1e-9)));
    }
    default:
        return {};
    }
}

void TFichePoidsMatieres::DessinerMatiere(int32_t colonne, int32_t ligne, QRect& rect)
{
    TVokStringList* l = FListeMatieres->Liste();
    QPainter* canvas = l->Canvas();
    const int32_t r = ligne - l->FixedRows();
    if (canvas == nullptr || r < 0 || size_t(r) >= FMatieres.size())
        return;
    const uint32_t matiere = FMatieres[size_t(r)];
    const int32_t n = std::atoi(l->NomColonneVisible(colonne + 1).c_str());
    canvas->save();
    if (n == 1) {
        // Used when the subject record cannot be read. The guard below restores the subject
        // table's position, so painting does not disturb other users of that table.
        uint32_t couleur = CouleurMatiereParDefaut;
        if (auto* m = cadre::Article<TMatiere>(TableMatiere)) {
            XiPositionGuard garde(m);
            if (XiLireArticle(m, matiere))
                couleur = m->CouleurMatiere;
        }
        canvas->fillRect(rect, QCouleur(TColor(couleur)));
    } else {
        const bool selectionnee = l->LigneEstSelectionnee(uint32_t(r + 1));
        // Outside consultation mode, unselected cells take the skin's ground except in the weight
        // column, which keeps the brush it was given and so stands apart as the column that opens
        // the chooser.
        if (!selectionnee && !cadre::ModeConsultation() && n != 4)
            canvas->setBrush(QCouleur(l->CouleurFondSkin));
        if (n >= 4) {
            QFont police = canvas->font();
            police.setBold(true);
            canvas->setFont(police);
        }
        DessinerTexteCellule(*canvas, rect, 3, 2, QString::fromStdString(TexteMatiere(n, matiere)),
                             uint16_t((n >= 4 ? DT_CENTER : DT_LEFT) | DT_VCENTER | DT_SINGLELINE));
    }
    canvas->restore();
}

bool TFichePoidsMatieres::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == FListeMatieres->Liste()->viewport()) {
        // The second press of a double click arrives as its own event type, so both are recorded.
        // The event still goes on to the base class, as the list has to handle the selection
        // itself.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            FXPression = int32_t(static_cast<QMouseEvent*>(e)->position().x());
        else if (e->type() == QEvent::KeyPress)
            FXPression = -1;
    }
    return TFormAffichageVOK::eventFilter(objet, e);
}

// ---- Layout

void TFichePoidsMatieres::resizeEvent(QResizeEvent* e)
{
    TFormAffichageVOK::resizeEvent(e);
    Disposer();
}

void TFichePoidsMatieres::Disposer()
{
    // The panel can be hosted by another widget. Its geometry is then left to that host, and the
    // layout just follows the size it finds.
    QWidget* hote = FPanel->parentWidget() != nullptr ? FPanel->parentWidget() : this;
    if (hote == this)
        FPanel->setGeometry(rect());
    const int32_t hauteur = std::max(100, FPanel->height());
    FTitreClasses->setGeometry(pm::Marge, pm::Marge, pm::LargeurClasses, pm::HauteurTitre);
    FListeClasses->setGeometry(pm::Marge, pm::Marge + pm::HauteurTitre, pm::LargeurClasses, hauteur - 2 * pm::Marge - pm::HauteurTitre);
    const int32_t x = 2 * pm::Marge + pm::LargeurClasses;
    // The right part begins at 2 * 5 + 220 = 230; a panel 900 wide leaves 900 - 230 - 5 = 665.
    // Below 470 the width stops shrinking and the right part runs past the panel's edge.
    const int32_t largeur = std::max(pm::LargeurLimites, FPanel->width() - x - pm::Marge);
    // Each limit panel: its label, and the chooser at its right.
    int32_t y = 20;
    for (int32_t tag = 0; tag < 3; ++tag) {
        QLabel* label = FLabelsLimites[size_t(tag)];
        label->adjustSize();
        label->setGeometry(10, y, label->width(), 20);
        FCombosLimites[size_t(tag)]->setGeometry(10 + label->width() + 10, y, pm::LargeurCombo, 20);
        y += 24;
    }
    FLabelLimiteSemaine->setGeometry(10, y, pm::LargeurLimites - 20, 20);
    FGroupBoxLimites->setGeometry(x, pm::Marge, largeur, y + 26);
    // A QRect's bottom is its last row inside, hence the + 1. Three rows bring y to 20 + 3 * 24 =
    // 92, so the box is 118 high, its bottom is 122 and the title starts at 128.
    const int32_t haut = FGroupBoxLimites->geometry().bottom() + 1 + pm::Marge;
    FTitreMatieres->setGeometry(x, haut, largeur, pm::HauteurTitre);
    // With a height of 600 the list starts at 150 and is 600 - 128 - 22 - 5 = 445 high, ending one
    // margin above the panel's edge. The prompt panel gets the same rectangle because the two
    // replace each other.
    const QRect liste(x, haut + pm::HauteurTitre, largeur, std::max(40, hauteur - haut - pm::HauteurTitre - pm::Marge));
    FListeMatieres->setGeometry(liste);
    FPanelSelecClasse->setGeometry(liste);
    // The name column and the label column take what the others leave.
    const int32_t trait = FListeClasses->Liste()->ListLineWidth();
    FListeClasses->AffecterLargeurColonneNommee(
        "1", std::max(40, pm::LargeurClasses - 50 - TQxSkinListe::LargeurAscenseur() - 3 * trait - 2));
    // 270 is the width of the five fixed columns, and 7 lines frame six columns. For a list 665
    // wide, a scroll bar of 16 and lines of 1, the label column gets 665 - 270 - 16 - 7 - 2 = 370.
    FListeMatieres->AffecterLargeurColonneNommee(
        "3", std::max(80, liste.width() - 270 - TQxSkinListe::LargeurAscenseur() - 7 * trait - 2));
    if (auto* label = FPanelSelecClasse->findChild<QLabel*>())
        label->setGeometry(FPanelSelecClasse->rect());
}
