#include "lists/ui/FicSelec.h"

#include "lists/ChoixRessourcesCours.h"

#include "controls/Application.h"
#include "controls/ApplicationTarvesk.h"
#include "controls/Patience.h"
#include "controls/QxSelecStd.h"
#include "controls/QxSkinBouton.h"
#include "controls/QxSkinCheckBox.h"
#include "controls/QxSkinListe.h"
#include "controls/VclFanto.h"
#include "controls/VokStringList.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/translation/Dictionnaire.h"
#include "grid/FicheAffPlanning.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/calendar/ui/FicParametreEtablissementPeriodes.h"
#include "model/courses/LibellesCours.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/GenresRessources.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/RessourcesPlanning.h"
#include "model/records/WinAffRessource.h"
#include "settings/TablesSites.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "settings/ui/FicParametresPrincipale.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <memory>
#include <optional>

namespace fic_selec {

std::unique_ptr<TFicheSelection> Fiche;
uint8_t Type = 0;
bool Placer = true;
bool Retour = false;

constexpr int32_t HauteurBoutons = 26;

// The kind of a resource genre in the planning's choice.
uint8_t TypeDeGenre(uint8_t genre)
{
    switch (genre) {
    case 0: return 2;
    case 1: return 3;
    case 2: return 4;
    case 3: return 5;
    default: return 6;
    }
}

// The rectangle of a control on the screen.
QRect RectangleEcran(const QWidget* controle)
{
    if (controle == nullptr)
        return {};
    return QRect(controle->mapToGlobal(QPoint(0, 0)), controle->size());
}

void DessinerTexte(TVokStringList* liste, const QRect& rect, const QString& texte)
{
    if (QPainter* canvas = liste->Canvas())
        canvas->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, texte);
}

// Runs a prepared kind-0 window over texts and answers the chosen row.
int32_t ChoisirParmi(const QString& titre, const QString& annuler, const std::vector<QString>& lignes,
                     int32_t& choisie, int32_t preselection, const QRect& rectangle)
{
    TFicheSelection& f = *FicheSelection();
    if (f.isVisible())
        f.Annuler();
    f.Preparer(0, 0, false, false, false);
    f.SetCaption(titre);
    if (!annuler.isEmpty())
        f.BoutonAnnuler->SetCaption(annuler);
    f.ListeSelection->SupprimerColonnes();
    f.ListeSelection->AjouterColonne("1", 240, nullptr, nullptr,
                                     [lignes](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                                         const int32_t i = ligne - l->FixedRows();
                                         if (i >= 0 && i < static_cast<int32_t>(lignes.size()))
                                             DessinerTexte(l, rect, lignes[static_cast<size_t>(i)]);
                                     },
                                     nullptr, "");
    f.ListeSelection->Liste()->SetVokOptions(AvecModification);
    auto recherche = [lignes](const std::string& texte) {
        const QString t = QString::fromStdString(texte);
        for (size_t i = 0; i < lignes.size(); ++i)
            if (lignes[i].startsWith(t, Qt::CaseInsensitive))
                return static_cast<int32_t>(i) + 1;
        return -1;
    };
    if (preselection >= 0 && preselection < static_cast<int32_t>(lignes.size()))
        f.ListeSelection->SelectionnerLigne(static_cast<uint32_t>(preselection + 1));
    const int32_t resultat =
        f.Executer(rectangle, static_cast<int32_t>(lignes.size()), {}, recherche, false, false);
    choisie = resultat == 1 && f.ListeSelection->NombreLignesSelectionnees() > 0
                  ? static_cast<int32_t>(f.ListeSelection->LigneSelectionnee(1)) - 1
                  : -1;
    return resultat;
}

} // namespace fic_selec

std::function<QRect()> TFicheSelection::GeometrieEcran = [] {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran != nullptr ? ecran->geometry() : QRect(0, 0, 1024, 768);
};

TFicheSelection* FicheSelection()
{
    CreerFicheSelection();
    return fic_selec::Fiche.get();
}

void CreerFicheSelection()
{
    if (fic_selec::Fiche || QCoreApplication::instance() == nullptr)
        return;
    fic_selec::Fiche = std::make_unique<TFicheSelection>();
    // Freed with the application, before Qt's own objects go.
    qAddPostRoutine(LibererFicheSelection);
}

void LibererFicheSelection()
{
    fic_selec::Fiche.reset();
    DetruireTableLignesSelection();
}

uint8_t& TypeSelection() { return fic_selec::Type; }
bool& PlacerAuProchainAffichage() { return fic_selec::Placer; }
bool& RetourApresDesactivation() { return fic_selec::Retour; }

TFicheSelection::TFicheSelection()
    : TQxSkinFormArrondie(nullptr, nullptr,
                          CrochetsDeLaSaisie().DonneesSkin ? CrochetsDeLaSaisie().DonneesSkin() : nullptr, QString())
{
    // Above the program's windows, without the modal mechanism: menus and timers keep working.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setModal(false);
    SetClientWidth(280);
    SetClientHeight(360);
    QWidget* zone = ZoneClient();
    ListeSelection = new TQxSkinListe(zone);
    ListeSelection->setObjectName(QStringLiteral("ListeSelection"));
    ListeSelection->Liste()->SetDefaultRowHeight(17);
    CheckBoxExtrait = new TQxSkinCheckBox(zone);
    CheckBoxExtrait->setObjectName(QStringLiteral("CheckBoxExtrait"));
    CheckBoxExtrait->hide();
    PanelBoutons = new QWidget(zone);
    PanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
    auto bouton = [this](const char* cle, const char* nom, int32_t resultat) {
        auto* b = new TQxbsSkinButton(PanelBoutons);
        b->setObjectName(QString::fromLatin1(nom));
        b->SetCaption(TexteTraduit(cle));
        b->resize(80, 25);
        b->SetModalResult(resultat);
        b->SetCanFocused(true);
        return b;
    };
    BoutonNouveau = bouton("FicSelecPanelNouveau", "BoutonNouveau", 0);
    BoutonAnnuler = bouton("FicSelecBtnAnnuler", "BoutonAnnuler", 2);
    BoutonAnnuler->SetCancel(true);
    BoutonValider = bouton("FicSelecBtnValider", "BoutonValider", 1);
    BoutonValider->SetDefault(true);
    BoutonNouveau->hide();

    ListeSelection->SurParseur = [this](QObject*, const std::string& texte) { return Rechercher(texte); };
    ListeSelection->SurSelection = [this](QObject*) {
        if (FDansRegles)
            return;
        FDansRegles = true;
        AppliquerReglesSelection();
        FDansRegles = false;
        if (SurChangementSelection)
            SurChangementSelection(*this);
    };
    ListeSelection->OnDblClick = [this](QObject*) {
        if (ListeSelection->NombreLignesSelectionnees() > 0)
            Valider();
    };
    ListeSelection->OnKeyDown = [this](QObject*, int& touche, Qt::KeyboardModifiers) { ListeSelectionKeyDown(touche); };
    BoutonValider->OnClick = [this](QObject*) { Valider(); };
    BoutonNouveau->OnClick = [this](QObject*) { BoutonNouveauClick(); };
    // Only the extracted ones, or every item: the rows built again.
    CheckBoxExtrait->OnClick = [this](QObject*) {
        uint8_t& extraits = TableOptionsSelection()[TypeSelection()].UniquementExtraits;
        const uint8_t coche = CheckBoxExtrait->Checked() ? 1 : 0;
        if (extraits == coche)
            return;
        extraits = coche;
        ActualiserSelection();
    };
    BoutonAnnuler->OnClick = [this](QObject*) { Annuler(); };

    DimensionnerFenetreSelection();
}

int32_t HauteurClientSelection(int32_t voulue, int32_t haut, int32_t hauteurEcran)
{
    const int32_t b = hauteurEcran - 40;
    if (3 * voulue <= 2 * b || haut + voulue <= b)
        return voulue;
    const int32_t deuxTiers = (2 * b + 1) / 3;
    if (haut + deuxTiers < b)
        return deuxTiers;
    const int32_t reste = hauteurEcran - haut - 50;
    return reste > 150 ? reste : 90;
}

void TFicheSelection::DimensionnerFenetreSelection()
{
    const int32_t largeur = 280;
    const int32_t ligne = ListeSelection->Liste()->DefaultRowHeight();
    const bool extraction = !CheckBoxExtrait->isHidden();
    const int32_t dessus = extraction ? 22 : 0;
    const int32_t voulue = std::max(9 * ligne + 9, ListeSelection->RowCount() * ligne + 4) + dessus +
                           fic_selec::HauteurBoutons + 4;
    const int32_t hauteur = HauteurClientSelection(voulue, FPosition.y(), GeometrieEcran().height());
    SetClientWidth(largeur);
    SetClientHeight(hauteur);
    CheckBoxExtrait->setGeometry(6, 2, largeur - 12, 18);
    ListeSelection->setGeometry(2, dessus + 2, largeur - 4, hauteur - fic_selec::HauteurBoutons - dessus - 4);
    PanelBoutons->setGeometry(0, hauteur - fic_selec::HauteurBoutons, largeur, fic_selec::HauteurBoutons);
    BoutonValider->move(largeur - 84, 0);
    BoutonAnnuler->move(largeur - 166, 0);
    BoutonNouveau->move(4, 0);
}

TFicheSelection::~TFicheSelection() = default;

std::vector<uint32_t> TFicheSelection::LignesSelectionnees() const
{
    std::vector<uint32_t> lignes;
    for (int32_t i = 1; i <= ListeSelection->NombreLignesSelectionnees(); ++i)
        lignes.push_back(ListeSelection->LigneSelectionnee(i));
    std::sort(lignes.begin(), lignes.end());
    return lignes;
}

void TFicheSelection::ChoisirLignes(const std::vector<uint32_t>& lignes)
{
    ListeSelection->ViderSelection();
    for (uint32_t ligne : lignes)
        ListeSelection->SelectionnerLigne(ligne);
    ListeSelection->Liste()->update();
}

void TFicheSelection::AppliquerReglesSelection()
{
    const uint8_t t = TypeSelection();
    const OptionsTypeSelection& o = TableOptionsSelection()[t];
    const bool coEnseignement = t == 15 && o.CoursCoEnseignement != 0;
    // Read-only: the list's own rules only.
    if (::ModeConsultation() && Contexte.ContexteCours != 3 &&
        !(FPermisEnConsultation && (Contexte.GroupeDeTravail == 7 || Contexte.PlanningCourant))) {
        BoutonValider->setEnabled(ListeSelection->NombreLignesSelectionnees() > 0 || coEnseignement);
        return;
    }
    const GroupementSelection& g = GroupementLignesSelection();
    std::vector<uint32_t> lignes = LignesSelectionnees();
    if (g.Groupee && t != 0) {
        std::vector<uint32_t> gardees;
        if (t == 3 || t == 4 || t == 7) {
            gardees = DeselectionnerLignesIncompatibles(lignes, Contexte.ContexteCours);
        } else {
            for (uint32_t n : lignes)
                if (!EstLigneEnTete(static_cast<int32_t>(n)))
                    gardees.push_back(n);
        }
        // An arrow that lands on a header goes one row further.
        if (gardees.empty() && !lignes.empty() && FPasFleche != 0) {
            const int32_t cible = std::clamp(static_cast<int32_t>(lignes.front()) + FPasFleche, 1,
                                             std::max(1, ListeSelection->RowCount()));
            if (!EstLigneEnTete(cible))
                gardees.push_back(static_cast<uint32_t>(cible));
        }
        if (gardees != lignes) {
            lignes = gardees;
            ChoisirLignes(lignes);
        }
    }
    if (lignes.empty()) {
        BoutonValider->setEnabled(coEnseignement && o.AvecCoEnseignement != 0);
        return;
    }
    if (t == 0 || t == 10 || t == 11 || t == 14 || t == 15 || t == 16 || (t == 5 && Contexte.GenreAffichage == 4)) {
        BoutonValider->setEnabled(true);
        return;
    }
    // A plain click on a class or partition row folds or unfolds what lies under it.
    if (PositionnerSurLigneListe(static_cast<int32_t>(lignes.front())) && lignes.size() == 1 &&
        (TableLignesSelection()->EstClasse != 0 || TableLignesSelection()->EstPartition != 0) &&
        (QApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) == 0 &&
        TableLignesSelection()->AvecSousLignes + TableLignesSelection()->EstPartition != 0) {
        DeplierLigneCourante();
        int32_t nombre = static_cast<int32_t>(NombreLignesSelection());
        if (g.Groupee && nombre > 0) {
            CalculerGroupes();
            nombre += GroupementLignesSelection().Separateurs;
        }
        ListeSelection->SetRowCount(nombre);
        ChoisirLignes(lignes);
    }
    if (FPermisEnConsultation && Contexte.PlanningCourant && ::ModeConsultation()) {
        BoutonValider->setEnabled(true);
        return;
    }
    // Rows that cannot be taken: of several, only the first stays.
    const bool parFlag = t == 3 || t == 5 || t == 7;
    auto acceptable = [&](uint32_t n) {
        if (n == 1 && g.AvecLigneAucun)
            return true;
        if (!PositionnerSurLigneListe(static_cast<int32_t>(n)))
            return false;
        const LigneSelection& r = *TableLignesSelection();
        return (parFlag ? r.Selectionnable : r.SelectionnableInitial) != 0;
    };
    bool toutes = std::all_of(lignes.begin(), lignes.end(), acceptable);
    if (!toutes && lignes.size() >= 2) {
        lignes.resize(1);
        ChoisirLignes(lignes);
        toutes = acceptable(lignes.front());
    }
    bool valider = toutes;
    if (t == 2)
        valider = std::any_of(lignes.begin(), lignes.end(), [&](uint32_t n) {
            return PositionnerSurLigneListe(static_cast<int32_t>(n)) && TableLignesSelection()->Selectionnable != 0;
        });
    if (g.Groupee && PositionnerSurLigneListe(static_cast<int32_t>(lignes.front())) &&
        TableLignesSelection()->Compatible == 0 && !(lignes.front() == 1 && g.AvecLigneAucun) &&
        Contexte.ContexteCours != 3)
        valider = false;
    BoutonValider->setEnabled(valider);
}

bool TFicheSelection::EnConsultation() const
{
    return ::ModeConsultation() && Contexte.ContexteCours != 3 && !(FPermisEnConsultation && Contexte.PlanningCourant);
}

void TFicheSelection::ListeSelectionKeyDown(int& touche)
{
    FPasFleche = touche == Qt::Key_Down ? 1 : touche == Qt::Key_Up ? -1 : 0;
    const bool entree = touche == Qt::Key_Return || touche == Qt::Key_Enter;
    const uint8_t t = TypeSelection();
    const int32_t selectionnees = ListeSelection->NombreLignesSelectionnees();
    if (entree) {
        // Enter takes the choice only through the validate button, and only on a row that may be chosen.
        bool accepte = selectionnees > 0;
        if (accepte && t != 0 && t != 10)
            accepte = PositionnerSurLigneListe(static_cast<int32_t>(ListeSelection->LigneSelectionnee(1))) &&
                      TableLignesSelection()->SelectionnableInitial != 0;
        // The list's own use of the key (an edit in place) goes no further.
        if (accepte && BoutonValider->isEnabled()) {
            BoutonValider->setFocus(Qt::TabFocusReason);
            BoutonValider->Cliquer();
        }
        touche = 0;
        return;
    }
    if (EnConsultation() || FPasFleche == 0)
        return;
    if (selectionnees == 0) {
        BoutonValider->setEnabled(false);
        return;
    }
    if (t == 0 || t == 10)
        BoutonValider->setEnabled(true);
}

int32_t TFicheSelection::Rechercher(const std::string& texte) const
{
    return FRecherche ? FRecherche(texte) : -1;
}

CrochetsFicheSelection& CrochetsDeLaFicheSelection()
{
    static CrochetsFicheSelection crochets;
    return crochets;
}

void TFicheSelection::ConstruireLignes() { ConstruireLignesSelection(Contexte); }

void TFicheSelection::Preparer(uint8_t type, uint8_t sousType, bool avecLigneAucun, bool pourCours, bool avecNouveau)
{
    TypeSelection() = type < NombreTypesSelection ? type : 0;
    SurChangementSelection = nullptr;
    Contexte.Type = TypeSelection();
    Contexte.AvecLigneAucun = avecLigneAucun;
    Contexte.PourCours = pourCours;
    FPourCours = pourCours;
    // The shell's state at the time of the choice; a caller's own planning stays.
    ContexteSelection lu;
    if (const auto& lire = CrochetsDeLaFicheSelection().LireContexte)
        lire(lu);
    lu.Type = Contexte.Type;
    lu.AvecLigneAucun = avecLigneAucun;
    lu.PourCours = pourCours;
    lu.PlanningCourant = lu.PlanningCourant || Contexte.PlanningCourant;
    if (lu.RessourcesDuPlanning.empty())
        lu.RessourcesDuPlanning = std::move(Contexte.RessourcesDuPlanning);
    if (lu.Eleve == 0)
        lu.Eleve = Contexte.Eleve;
    if (lu.GroupeEdite == 0)
        lu.GroupeEdite = Contexte.GroupeEdite;
    // A course window that asks gives its own courses and resources; otherwise the shell's selected courses.
    if (!Contexte.CoursContexte.empty() || Contexte.ContexteCours != 0) {
        lu.CoursContexte = std::move(Contexte.CoursContexte);
        lu.ContexteCours = Contexte.ContexteCours;
    }
    if (lu.RessourcesContexte.empty())
        lu.RessourcesContexte = std::move(Contexte.RessourcesContexte);
    lu.SalleCreation = Contexte.SalleCreation;
    lu.NonDesignePermis = Contexte.NonDesignePermis;
    Contexte = std::move(lu);
    CalculerOptionsMEF(Contexte);
    CreerTableLignesSelection();
    FSousType = sousType;
    FAvecNouveau = avecNouveau;
    DonneesAppelant.clear();

    // The kind's search: subjects by label, else the resources of its genre (classes for kinds 5 and 7).
    const uint8_t t = TypeSelection();
    if (t == 0)
        FRecherche = nullptr;
    else if (t == 14)
        FRecherche = [](const std::string& texte) { return RechercherPonderation(texte); };
    else if (t == 15)
        FRecherche = [](const std::string& texte) { return RechercherModalite(texte); };
    else if (t == 1)
        FRecherche = [](const std::string& texte) { return RechercherMatiere(texte); };
    else
        FRecherche = [t](const std::string& texte) {
            return RechercherRessource(t == 5 || t == 7 ? uint8_t(2) : GenreDeTypeSelection(t), texte);
        };
    const bool extraitesFeminin = t == 1 || t == 4 || t == 5 || t == 6;
    CheckBoxExtrait->SetCaption(TexteTraduit(extraitesFeminin ? "FicSelecUniquementExtraites"
                                                               : "FicSelecUniquementExtraits"));
    CheckBoxExtrait->SetChecked(TableOptionsSelection()[t].UniquementExtraits != 0);
    CheckBoxExtrait->setVisible(TableOptionsSelection()[t].AvecExtraction != 0);

    if (t != 0)
        PatienterParDefaut(TraduireCle("FicSelecSelectionCours"), [this] { ConstruireLignes(); });
    BoutonNouveau->setVisible(avecNouveau);

    ListeSelection->Liste()->SetFixedRows(0);
    ListeSelection->Liste()->ViderSelection();
    PoserLignesDeLaTable();
    BoutonValider->setEnabled(t == 15 && TableOptionsSelection()[15].CoursCoEnseignement != 0);
}

void TFicheSelection::PoserLignesDeLaTable()
{
    const uint8_t t = TypeSelection();
    GroupementSelection& g = GroupementLignesSelection();
    g = {};
    g.AvecLigneAucun = Contexte.AvecLigneAucun;
    g.Groupee = NombreDeCalendriers() > 1 && (t == 7 || (FPourCours && (t == 3 || t == 4 || t == 5)));
    int32_t lignes = static_cast<int32_t>(NombreLignesSelection());
    if (g.Groupee && lignes > 0) {
        CalculerGroupes();
        lignes += g.Separateurs;
    }
    ListeSelection->SetRowCount(lignes);
}

void TFicheSelection::ActualiserSelection()
{
    const uint8_t t = TypeSelection();
    CreerTableLignesSelection();
    if (t != 0) {
        // Its own wait window must not pass for a deactivation.
        const bool enBoucle = FEnBoucle;
        FEnBoucle = false;
        PatienterParDefaut(TraduireCle("FicSelecSelectionCours"), [this] { ConstruireLignes(); });
        FEnBoucle = enBoucle;
    }
    ListeSelection->Liste()->ViderSelection();
    PoserLignesDeLaTable();
    ReinitialiserListeCardinaux(RessourcesMarquees());
    BoutonValider->setEnabled(ListeSelection->NombreLignesSelectionnees() > 0);
    DimensionnerFenetreSelection();
    if (ListeSelection->isVisible() && ListeSelection->isEnabled())
        ListeSelection->Liste()->setFocus();
    ListeSelection->Liste()->update();
    if (SurChangementSelection)
        SurChangementSelection(*this);
}

void TFicheSelection::Placer(const QRect& r)
{
    const QRect ecran = GeometrieEcran();
    int32_t gauche = FPosition.x();
    int32_t haut = FPosition.y();
    auto centrer = [&] {
        gauche = ecran.x() + (ecran.width() - width()) / 2;
        haut = ecran.y() + (ecran.height() - height()) / 2;
    };
    if (r.top() > 0) {
        haut = r.top() - 12;
        if (haut + height() > ecran.height())
            centrer();
    }
    if (r.left() != 0) {
        const int32_t droite = r.x() + r.width();
        if (droite + width() < ecran.width()) {
            gauche = droite;
        } else {
            gauche = r.left() - width();
            if (gauche <= 0)
                centrer();
        }
    }
    FPosition = QPoint(gauche, haut);
    move(FPosition);
}

void TFicheSelection::showEvent(QShowEvent* evenement)
{
    TQxSkinFormArrondie::showEvent(evenement);
    // Where it was placed or last left, not where the form would put itself.
    move(FPosition);
}

void TFicheSelection::hideEvent(QHideEvent* evenement)
{
    FPosition = pos();
    FPasFleche = 0;
    TQxSkinFormArrondie::hideEvent(evenement);
}

int32_t TFicheSelection::Executer(const QRect& rectangle, int32_t nombreLignes, TValidation validation,
                                  TRecherche recherche, bool forcerNouveau, bool permisEnConsultation)
{
    if (nombreLignes != 0 || forcerNouveau)
        BoutonNouveau->SetCaption(TexteTraduit("FicSelecPanelNouveau"));
    // Read-only: one row, nothing changed in place; the planning may still ask when its caller allows it.
    FPermisEnConsultation = permisEnConsultation;
    if (EnConsultation())
        ListeSelection->Liste()->SetVokOptions(0);
    // A preselection made by the caller stays.
    const TListeCardinaux& actuelle = ListeSelection->Liste()->Selection();
    const std::vector<uint32_t> preselection(actuelle.Elements, actuelle.Elements + actuelle.Nombre);
    ListeSelection->Liste()->ViderSelection();
    ListeSelection->SetRowCount(nombreLignes);
    for (uint32_t ligne : preselection)
        if (static_cast<int32_t>(ligne) <= nombreLignes)
            ListeSelection->SelectionnerLigne(ligne);
    if (TypeSelection() != 15 || TableOptionsSelection()[15].CoursCoEnseignement == 0)
        BoutonValider->setEnabled(ListeSelection->NombreLignesSelectionnees() > 0);
    // Sized where it stands, then placed with that size.
    DimensionnerFenetreSelection();
    if (PlacerAuProchainAffichage()) {
        PlacerAuProchainAffichage() = false;
        Placer(rectangle);
    }
    RetourApresDesactivation() = false;
    FValidation = std::move(validation);
    FPermisEnConsultation = permisEnConsultation;
    if (recherche)
        FRecherche = std::move(recherche);
    FResultat = 0;
    show();
    raise();
    activateWindow();
    QPointer<TFicheSelection> moi(this);
    // The program's own turns of the loop, one message at a time, until a button, a deactivation or the
    // application's end (its main form closed, or Qt's quit) gives a result.
    bool fin = false;
    const QMetaObject::Connection quitter =
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [&fin] { fin = true; });
    FEnBoucle = true;
    while (!moi.isNull() && FResultat == 0) {
        if (fin || (Application() != nullptr && Application()->Terminated())) {
            FResultat = 2;
            break;
        }
        if (TInstanceApplicationTarvesk::Existe())
            TourDeBoucle(TInstanceApplicationTarvesk::Instance());
        else
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    QObject::disconnect(quitter);
    if (moi.isNull())
        return 2;
    FEnBoucle = false;
    if (isVisible())
        hide();
    return FResultat;
}

void TFicheSelection::Fermer(int32_t resultat)
{
    FResultat = resultat;
    hide();
    // Wakes the loop that waits for the next message.
    if (FEnBoucle)
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void TFicheSelection::Valider()
{
    // The result only once the caller's routine accepts: a refusal keeps the choice open.
    if (FValidation && !FValidation()) {
        setResult(0);
        return;
    }
    RetourApresDesactivation() = false;
    Fermer(1);
}

namespace fic_selec {

uint32_t NombreDe(const cadre::Table& table)
{
    void* h = cadre::Handle(table);
    return h != nullptr ? XiNombreArticles(h) : 0;
}

// The settings page and tab where an item of the sub-kind is created; empty for the sub-kinds that the
// settings do not hold.
std::pair<const char*, const char*> PageDuSousType(uint8_t sousType)
{
    switch (sousType) {
    case 1: return {"GEN", "ALT"};
    case 2: return {"GEN", "DISC"};
    // The sites are a page of the school's settings.
    case 3: return {"ETAB", "SITE"};
    case 4: return {"GEN", "MODALITE"};
    case 5: return {"GEN", "NIV"};
    case 6: return {"GEN", "POND"};
    case 9: return {"GEN", "LIBCOURS"};
    default: return {nullptr, nullptr};
    }
}

} // namespace fic_selec

void TFicheSelection::BoutonNouveauClick()
{
    // The settings window edits the same tables: nothing is created under it (a school type is not there).
    if (FicheParametresPrincipale() != nullptr && FSousType != 15)
        return;
    const auto [page, onglet] = fic_selec::PageDuSousType(FSousType);
    if (page == nullptr)
        return;
    const bool aucun = Contexte.AvecLigneAucun;
    // Out of the settings window's way while it is open; its taking the focus is no cancel.
    const bool visible = isVisible();
    {
        const bool enBoucle = FEnBoucle;
        FEnBoucle = false;
        hide();
        OuvrirParametres(false, page, onglet);
        FEnBoucle = enBoucle;
    }
    int32_t lignes = 0;
    switch (FSousType) {
    case 1:
        lignes = static_cast<int32_t>(fic_selec::NombreDe(TableAlternance)) - 1;
        break;
    case 2:
        lignes = static_cast<int32_t>(fic_selec::NombreDe(TableDiscipline)) - (aucun ? 0 : 1);
        break;
    case 3:
        lignes = static_cast<int32_t>(fic_selec::NombreDe(TableSite)) + 1;
        break;
    case 5:
        lignes = static_cast<int32_t>(fic_selec::NombreDe(TableNiveau)) + 1;
        break;
    case 9:
        lignes = static_cast<int32_t>(fic_selec::NombreDe(TableLibelleCours)) + (aucun ? 1 : 0);
        break;
    case 4:
    case 6: {
        // The modalities or weightings built again, the window's options and columns kept.
        const uint8_t sousType = FSousType;
        const auto notification = SurChangementSelection;
        const std::vector<uint32_t> donnees = DonneesAppelant;
        const QString titre = Caption();
        Preparer(sousType == 4 ? 15 : 14, sousType, aucun, FPourCours, FAvecNouveau);
        SetCaption(titre);
        SurChangementSelection = notification;
        DonneesAppelant = donnees;
        lignes = ListeSelection->RowCount();
        break;
    }
    default:
        break;
    }
    ReinitialiserLignesSelection(std::max(lignes, 0), visible);
}

void TFicheSelection::ReinitialiserLignesSelection(int32_t nombreLignes, bool etaitVisible)
{
    const bool visible = etaitVisible || isVisible();
    if (isVisible())
        hide();
    FResultat = 0;
    ListeSelection->Liste()->ViderSelection();
    ListeSelection->SetRowCount(nombreLignes);
    DimensionnerFenetreSelection();
    if (visible || RetourApresDesactivation()) {
        show();
        raise();
        activateWindow();
    }
}

void TFicheSelection::Annuler()
{
    RetourApresDesactivation() = false;
    Fermer(2);
}

void TFicheSelection::done(int resultat)
{
    // The buttons and Escape come here through the dialog: validation asks the caller's routine first.
    if (resultat == 1)
        Valider();
    else
        Annuler();
}

void TFicheSelection::changeEvent(QEvent* evenement)
{
    TQxSkinFormArrondie::changeEvent(evenement);
    // A click in another window of the program cancels the choice.
    // The ghost window of a drag taking the focus is no such click.
    QWidget* active = QApplication::activeWindow();
    if (evenement->type() == QEvent::ActivationChange && isVisible() && FEnBoucle && !isActiveWindow() &&
        active != nullptr && qobject_cast<TFantome*>(active) == nullptr) {
        // Ctrl held asks the caller to come back to the choice.
        const bool retour = (QApplication::keyboardModifiers() & Qt::ControlModifier) != 0;
        Fermer(2);
        RetourApresDesactivation() = retour;
    }
}

int32_t ChoisirTexteDansLaSelection(const std::string& titre, const std::string& annuler,
                                    const std::vector<std::string>& lignes, int32_t& choisie, int32_t preselection)
{
    std::vector<QString> textes;
    textes.reserve(lignes.size());
    for (const std::string& l : lignes)
        textes.push_back(QString::fromStdString(l));
    const QWidget* origine = QApplication::focusWidget();
    return fic_selec::ChoisirParmi(QString::fromStdString(titre), QString::fromStdString(annuler), textes, choisie,
                                   preselection, fic_selec::RectangleEcran(origine));
}

bool ChoisirRessourcesPourPlanning(uint8_t genre, std::vector<uint32_t>& choisis, const QWidget* origine)
{
    TFicheSelection& f = *FicheSelection();
    if (f.isVisible())
        f.Annuler();
    f.Contexte = {};
    f.Contexte.PlanningCourant = true;
    for (const TRessourcePlanning& r : RessourcesPlanning())
        f.Contexte.RessourcesDuPlanning.emplace_back(r.GenreChoisi, r.RessourceChoisie);
    f.Preparer(fic_selec::TypeDeGenre(genre), 0, false, false, false);
    f.SetCaption(QString::fromStdString(LibelleGenreRessource(genre)));
    f.ListeSelection->SupprimerColonnes();
    f.ListeSelection->AjouterColonne(
        "1", 240, nullptr, nullptr,
        [](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            if (!PositionnerSurLigneListe(ligne - l->FixedRows() + 1))
                return;
            const LigneSelection& r = *TableLignesSelection();
            fic_selec::DessinerTexte(l, rect, QString::fromStdString(NomRessourceEx(r.Genre, r.Article, 0, 0)));
        },
        nullptr, "");
    f.ListeSelection->Liste()->SetVokOptions(AvecModification | AvecMultiSelec);
    PlacerAuProchainAffichage() = true;
    const int32_t lignes = f.ListeSelection->RowCount();
    if (f.Executer(fic_selec::RectangleEcran(origine), lignes, {}, {}, false, true) != 1)
        return false;
    choisis.clear();
    // Only the chosen rows of the genre that may be chosen: a class already shown stays out.
    for (int32_t i = 1; i <= f.ListeSelection->NombreLignesSelectionnees(); ++i)
        if (PositionnerSurLigneListe(static_cast<int32_t>(f.ListeSelection->LigneSelectionnee(i)))) {
            const LigneSelection& r = *TableLignesSelection();
            if (r.Genre == genre && r.EstPartition == 0 && r.Selectionnable != 0)
                choisis.push_back(r.Article);
        }
    return !choisis.empty();
}

bool ChoisirPartiesEleve(uint32_t eleve, const QWidget* origine)
{
    TFicheSelection& f = *FicheSelection();
    if (f.isVisible())
        f.Annuler();
    f.Contexte = {};
    f.Contexte.Eleve = eleve;
    f.Preparer(5, 0, false, false, false);
    // The student's parts, whatever the display.
    if (f.Contexte.GenreAffichage != 4) {
        f.Contexte.GenreAffichage = 4;
        CreerTableLignesSelection();
        ConstruireLignesPartiesEleve(f.Contexte);
        f.ListeSelection->SetRowCount(static_cast<int32_t>(NombreLignesSelection()));
    }
    const uint32_t classe = ClasseDeEleve(eleve);
    f.SetCaption(TexteTraduit("WinConstPartiesDeClasse") + QLatin1Char(' ') +
                 QString::fromStdString(NomRessourceEx(2, classe, 0, 0)));
    CalculerExclusionsParties();
    f.SurChangementSelection = [](TFicheSelection& fiche) {
        TQxSkinListe* liste = fiche.ListeSelection;
        if (liste->NombreLignesSelectionnees() > 0 &&
            PositionnerSurLigneListe(static_cast<int32_t>(liste->LigneSelectionnee(1))))
            BasculerMarquePartieCourante();
        liste->Liste()->ViderSelection();
        liste->Liste()->update();
    };
    f.ListeSelection->SupprimerColonnes();
    f.ListeSelection->AjouterColonne(
        "1", 200, nullptr, nullptr,
        [](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* canvas = l->Canvas();
            if (canvas == nullptr || !PositionnerSurLigneListe(ligne - l->FixedRows() + 1))
                return;
            const LigneSelection& r = *TableLignesSelection();
            QFont police = canvas->font();
            police.setBold(true);
            if (r.EstPartition != 0) {
                canvas->fillRect(rect, Qt::gray);
                canvas->setPen(Qt::white);
                canvas->setFont(police);
                canvas->drawText(rect.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                 QString::fromStdString(NomPartition(r.Article)));
                return;
            }
            police.setItalic(r.Selectionnable == 0);
            canvas->setFont(police);
            if (r.Marque != 0) {
                canvas->setPen(QColor(0, 160, 0));
                canvas->drawText(QRect(rect.left() + 4, rect.top(), 14, rect.height()), Qt::AlignCenter,
                                 QString(QChar(0x2714)));
                canvas->setPen(Qt::black);
            }
            canvas->drawText(rect.adjusted(20, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                             QString::fromStdString(NomRessourceEx(3, r.Article, 0, 0)));
        },
        nullptr, "");
    f.ListeSelection->Liste()->SetVokOptions(0);
    PlacerAuProchainAffichage() = true;
    const QRect rectangle = fic_selec::RectangleEcran(origine);
    return f.Executer(rectangle, f.ListeSelection->RowCount(), {}, {}, false, false) == 1;
}

void InscrireFicSelec(std::function<bool()>& selectionVisible, std::function<void()>& cacherSelection)
{
    VOK_UNITE_INSCRITE();
    InitialiserOptionsSelection();
    auto visible = [] { return fic_selec::Fiche != nullptr && fic_selec::Fiche->isVisible(); };
    selectionVisible = visible;
    cacherSelection = [] {
        if (fic_selec::Fiche != nullptr && fic_selec::Fiche->isVisible())
            fic_selec::Fiche->Annuler();
    };
    CrochetsDesFenetresParametres().SelectionVisible = visible;
    CrochetsDesFenetresParametres().ChoisirDansLaSelection =
        [](const std::string& titre, const std::string& annuler, const std::vector<std::string>& lignes,
           int32_t& choisie) { return ChoisirTexteDansLaSelection(titre, annuler, lignes, choisie); };
    CrochetsDuPlanning().PreparerSelection = ChoisirRessourcesPourPlanning;
    CrochetsDeLaFichePeriodes().ChoisirAlternance = [](const std::vector<uint32_t>& alternances,
                                                       uint32_t actuelle) -> std::optional<uint32_t> {
        std::vector<std::string> codes;
        int32_t preselection = -1;
        if (TAlternance* h = HandleAlternances()) {
            XiPositionGuard garde(h);
            for (uint32_t a : alternances) {
                if (a == actuelle)
                    preselection = static_cast<int32_t>(codes.size());
                codes.push_back(XiLireArticle(h, a) ? CodeAlternanceCourante() : std::string());
            }
        }
        int32_t choisie = -1;
        if (ChoisirTexteDansLaSelection(TraduireCle("FicSelecAlternance"), {}, codes, choisie, preselection) != 1 ||
            choisie < 0 || choisie >= static_cast<int32_t>(alternances.size()))
            return std::nullopt;
        return alternances[static_cast<size_t>(choisie)];
    };
}
