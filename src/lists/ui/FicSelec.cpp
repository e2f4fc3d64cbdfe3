#include "lists/ui/FicSelec.h"

#include "controls/Patience.h"
#include "controls/QxSelecStd.h"
#include "controls/QxSkinBouton.h"
#include "controls/QxSkinCheckBox.h"
#include "controls/QxSkinListe.h"
#include "controls/VokStringList.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Crochets.h"
#include "framework/translation/Dictionnaire.h"
#include "grid/FicheAffPlanning.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/ui/FicParametreEtablissementPeriodes.h"
#include "model/records/GenresRessources.h"
#include "settings/ui/CrochetsFenetresParametres.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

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
        if (TypeSelection() != 15 || TableOptionsSelection()[15].CoursCoEnseignement == 0)
            BoutonValider->setEnabled(ListeSelection->NombreLignesSelectionnees() > 0);
        if (SurChangementSelection)
            SurChangementSelection(*this);
    };
    ListeSelection->OnDblClick = [this](QObject*) {
        if (ListeSelection->NombreLignesSelectionnees() > 0)
            Valider();
    };
    BoutonValider->OnClick = [this](QObject*) { Valider(); };
    BoutonAnnuler->OnClick = [this](QObject*) { Annuler(); };

    // A fixed layout: the list above the check box and the buttons.
    const int32_t largeur = 280, hauteur = 360;
    PanelBoutons->setGeometry(0, hauteur - fic_selec::HauteurBoutons, largeur, fic_selec::HauteurBoutons);
    BoutonValider->move(largeur - 84, 0);
    BoutonAnnuler->move(largeur - 166, 0);
    BoutonNouveau->move(4, 0);
    CheckBoxExtrait->setGeometry(6, hauteur - fic_selec::HauteurBoutons - 22, largeur - 12, 18);
    ListeSelection->setGeometry(4, 4, largeur - 8, hauteur - fic_selec::HauteurBoutons - 30);
}

TFicheSelection::~TFicheSelection()
{
    if (FBoucle != nullptr)
        FBoucle->quit();
}

int32_t TFicheSelection::Rechercher(const std::string& texte) const
{
    return FRecherche ? FRecherche(texte) : -1;
}

void TFicheSelection::ConstruireLignes()
{
    switch (TypeSelection()) {
    case 1: ConstruireLignesMatieres(Contexte); break;
    case 10: break;
    default: ConstruireLignesRessources(Contexte); break;
    }
}

void TFicheSelection::Preparer(uint8_t type, uint8_t sousType, bool avecLigneAucun, bool pourCours, bool avecNouveau)
{
    TypeSelection() = type < NombreTypesSelection ? type : 0;
    SurChangementSelection = nullptr;
    Contexte.Type = TypeSelection();
    Contexte.AvecLigneAucun = avecLigneAucun;
    Contexte.PourCours = pourCours;
    CreerTableLignesSelection();
    FSousType = sousType;
    FAvecNouveau = avecNouveau;
    DonneesAppelant.clear();

    // The kind's search: subjects by label, else the resources of its genre (classes for kinds 5 and 7).
    const uint8_t t = TypeSelection();
    if (t == 0 || t == 14 || t == 15)
        FRecherche = nullptr;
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

    GroupementSelection& g = GroupementLignesSelection();
    g = {};
    g.AvecLigneAucun = avecLigneAucun;
    g.Groupee = NombreDeCalendriers() > 1 && (t == 7 || (pourCours && (t == 3 || t == 4 || t == 5)));
    TVokStringList* liste = ListeSelection->Liste();
    liste->SetFixedRows(0);
    liste->ViderSelection();
    int32_t lignes = static_cast<int32_t>(NombreLignesSelection());
    if (g.Groupee && lignes > 0) {
        CalculerGroupes();
        lignes += g.Separateurs;
    }
    ListeSelection->SetRowCount(lignes);
    BoutonValider->setEnabled(t == 15 && TableOptionsSelection()[15].CoursCoEnseignement != 0);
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
    TQxSkinFormArrondie::hideEvent(evenement);
}

int32_t TFicheSelection::Executer(const QRect& rectangle, int32_t nombreLignes, TValidation validation,
                                  TRecherche recherche, bool forcerNouveau, bool permisEnConsultation)
{
    if (nombreLignes != 0 || forcerNouveau)
        BoutonNouveau->SetCaption(TexteTraduit("FicSelecPanelNouveau"));
    // Read-only: one row, nothing changed in place; the planning may still ask when its caller allows it.
    if (::ModeConsultation() && !(permisEnConsultation && Contexte.PlanningCourant))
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
    if (PlacerAuProchainAffichage()) {
        PlacerAuProchainAffichage() = false;
        Placer(rectangle);
    }
    RetourApresDesactivation() = false;
    FValidation = std::move(validation);
    if (recherche)
        FRecherche = std::move(recherche);
    FResultat = 0;
    show();
    raise();
    activateWindow();
    QEventLoop boucle;
    FBoucle = &boucle;
    QPointer<TFicheSelection> moi(this);
    // The application ending leaves every loop: the choice is then cancelled.
    if (FResultat == 0)
        boucle.exec();
    if (moi.isNull())
        return 2;
    FBoucle = nullptr;
    if (FResultat == 0) {
        FResultat = 2;
        hide();
    }
    return FResultat;
}

void TFicheSelection::Fermer(int32_t resultat)
{
    FResultat = resultat;
    hide();
    if (FBoucle != nullptr)
        FBoucle->quit();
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
    if (evenement->type() == QEvent::ActivationChange && isVisible() && FBoucle != nullptr && !isActiveWindow() &&
        QApplication::activeWindow() != nullptr) {
        Fermer(2);
        RetourApresDesactivation() = true;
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
    for (int32_t i = 1; i <= f.ListeSelection->NombreLignesSelectionnees(); ++i)
        if (PositionnerSurLigneListe(static_cast<int32_t>(f.ListeSelection->LigneSelectionnee(i))))
            choisis.push_back(TableLignesSelection()->Article);
    return !choisis.empty();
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
