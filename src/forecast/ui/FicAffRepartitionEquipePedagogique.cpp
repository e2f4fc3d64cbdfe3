/*
 * Builds, sorts and draws the teaching team of one class. ConstruireEquipePedagogique turns the
 * class's services into rows and adds subtotals; CalculerClesEquipePedagogique then gives the rows
 * their keys and puts them in display order. That order of calls matters, because the keys rely on
 * the group flags and subtotals of the build. The sheet works on the shared fare::Equipe, which
 * its cell drawing reads by row index, and a change of sort column reruns only the second step.
 * Callers may pass a team of their own, but the sort column is shared by all.
 */
#include "forecast/ui/FicAffRepartitionEquipePedagogique.h"

#include "forecast/services/WinRelationClasseMEF.h"
#include "forecast/ui/ControlesPrevision.h"
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinServiceRepartition.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/WinElargissementColonne.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"

#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace fic_aff_repartition_equipe {

// The destructor resets the shared state only if this still points to the sheet being destroyed,
// so an older sheet going away leaves a newer one's state alone.
QPointer<TFormAffichageVOK> Instance;
// The team the display shows.
TEquipePedagogique Equipe;
// Set by Entrer, cleared by Sortir and by the destructor of the current instance.
bool Actif = false;

// Sort key of a row that has nothing in the sort column. Keys are compared as unsigned numbers, so
// such rows come after the smaller keys of the filled ones.
constexpr uint32_t SansValeur = 2147483647;
constexpr int32_t IndexAffichage = 3;
constexpr int32_t HauteurBanniere = 25;

// Nom does three jobs: it names the column in the list, selects the case in DessinerCellule, and
// its digit is the value of ColonneTriEquipePedagogique. Largeur only serves at creation;
// DimensionnerColonnes then applies Largeurs.
struct TColonneEquipe {
    char Nom;
    int32_t Largeur;
    const char* Titre;
    const char* Conseil;
    std::array<int32_t, 7> Largeurs; // by the display's size step 1 to 7
};
// Columns 2 and 5 keep one width at every size step. The other three grow with the step, and they
// are also the ones Disposer widens when room is left.
constexpr std::array<TColonneEquipe, 5> Colonnes = {{
    {'1', 120, "FicAffRepartitionEquipePedagogiqueMatiere", "FicAffRepartitionEquipePedagogiqueHintMatiere",
     {80, 80, 120, 150, 185, 220, 255}},
    {'2', 50, "FicAffRepartitionEquipePedagogiqueME", "FicAffRepartitionEquipePedagogiqueHintME",
     {40, 40, 40, 40, 40, 40, 40}},
    {'3', 150, "FicAffRepartitionEquipePedagogiqueEnseignant", "FicAffRepartitionEquipePedagogiqueHintEnseignant",
     {80, 80, 142, 183, 234, 285, 336}},
    {'4', 80, "FicAffRepartitionEquipePedagogiqueDiscipline", "FicAffRepartitionEquipePedagogiqueHintDiscipline",
     {60, 60, 80, 150, 195, 240, 285}},
    {'5', 60, "FicAffRepartitionEquipePedagogiqueHeures", "FicAffRepartitionEquipePedagogiqueHintApport",
     {60, 60, 60, 60, 60, 60, 60}},
}};

// A copy of the service's record, the table's current record kept.
std::optional<TServiceRepartition> Service(uint32_t service)
{
    auto* s = static_cast<TServiceRepartition*>(cadre::Handle(TableServiceRepartition));
    // Subtotal rows carry service 0 and end here, which is why their teacher and discipline texts
    // are empty.
    if (s == nullptr || service == 0)
        return std::nullopt;
    XiPositionGuard garde(s);
    if (!XiLireArticle(s, service))
        return std::nullopt;
    // The record is copied before garde is destroyed, so restoring the table's position cannot
    // change what the caller receives.
    return *s;
}

// Rank of a record in the display index, used as a sort key so that rows follow that index rather
// than record numbers. No table, number 0 or a position of 0 gives SansValeur.
uint32_t PositionDans(const cadre::Table& table, uint32_t numero)
{
    void* h = cadre::Handle(table);
    if (h == nullptr || numero == 0)
        return SansValeur;
    XiPositionGuard garde(h);
    const uint32_t p = XiPositionDeArticle(h, numero, IndexAffichage);
    return p != 0 ? p : SansValeur;
}

} // namespace fic_aff_repartition_equipe
namespace fare = fic_aff_repartition_equipe;

// Returned by reference so that the sheet and other callers read and set the same column. Values
// are 1 to 5; with another value the keys are all 0 and the order falls back to subject, then
// service.
uint8_t& ColonneTriEquipePedagogique()
{
    static uint8_t colonne = 1;
    return colonne;
}

const std::vector<TLigneEquipePedagogique>& LignesEquipePedagogique() { return fare::Equipe.Lignes; }
double TotalEquipePedagogique() { return fare::Equipe.Total; }
bool AffichageEquipePedagogiqueActif() { return fare::Actif; }

void ConstruireEquipePedagogique(uint32_t classe) { ConstruireEquipePedagogique(classe, fare::Equipe); }
void CalculerClesEquipePedagogique() { CalculerClesEquipePedagogique(fare::Equipe); }

void ConstruireEquipePedagogique(uint32_t classe, TEquipePedagogique& equipe)
{
    // Emptied before the tables are checked, so a missing table leaves an empty team with a zero
    // total, not the previous class's rows.
    equipe.Lignes.clear();
    equipe.Total = 0;
    void* services = cadre::Handle(TableServiceRepartition);
    void* classes = cadre::Handle(TableClasse);
    if (services == nullptr || classes == nullptr)
        return;
    // The walk and the reads below move the current record of both tables; the guards put them
    // back on return.
    XiPositionGuard gardeServices(services);
    XiPositionGuard gardeClasses(classes);
    const bool classeLue = XiLireArticle(classes, classe);
    std::map<uint32_t, size_t> parMatiere; // subject position -> rows
    ParcourirServicesRepartitionDeClasse(classe, [&] {
        const TServiceRepartition* s = ServiceRepartitionCourant();
        TLigneEquipePedagogique l;
        l.Service = XiNumeroCourant(services);
        l.Matiere = s->Matiere;
        l.PositionMatiere = RangMatiere(s->Matiere);
        l.Duree = s->DureeService;
        {
            // The modality call receives only the subject, so the class must be the current record
            // at that moment. It is read again for each service, since the walk may have moved it.
            // An unreadable class gives modality 0.
            XiPositionGuard g(classes);
            l.ModaliteDElection =
                classeLue && XiLireArticle(classes, classe) ? ModaliteMatiereDansClasse(s->Matiere) : uint8_t(0);
        }
        // Summed over the services only, before the subtotals exist, so no hours count twice.
        equipe.Total += l.Duree;
        ++parMatiere[l.PositionMatiere];
        equipe.Lignes.push_back(l);
        return false;
    });
    // A subject with a single service gets no subtotal. Two services of 0.125 and 0.0625 day give
    // a subtotal row of 0.1875 day (4 h 30), and both services are marked Groupe.
    for (const auto& [position, nombre] : parMatiere) {
        if (nombre < 2)
            continue;
        TLigneEquipePedagogique sousTotal;
        // Service stays 0, which marks the row as a subtotal throughout this code, and Groupe
        // stays false.
        sousTotal.PositionMatiere = position;
        for (TLigneEquipePedagogique& l : equipe.Lignes)
            if (l.Service != 0 && l.PositionMatiere == position) {
                l.Groupe = true;
                sousTotal.Duree += l.Duree;
                sousTotal.ModaliteDElection = l.ModaliteDElection;
                sousTotal.Matiere = l.Matiere;
            }
        // Appended after the inner loop has ended, since push_back may move the rows it walks by
        // reference. Its Service != 0 test skips the subtotals added for earlier subjects.
        equipe.Lignes.push_back(sousTotal);
    }
}

// Works in two sorts: the first puts each subtotal ahead of its services so that its key is known
// when they need it, the second gives the display order.
void CalculerClesEquipePedagogique(TEquipePedagogique& equipe)
{
    std::vector<TLigneEquipePedagogique>& lignes = equipe.Lignes;
    // The subject index: subtotal first, then the services in record order.
    std::sort(lignes.begin(), lignes.end(), [](const TLigneEquipePedagogique& a, const TLigneEquipePedagogique& b) {
        // Service 0 sorts first within a subject: (4, 12), (4, 0), (2, 7) becomes (2, 7), (4, 0),
        // (4, 12).
        return std::tie(a.PositionMatiere, a.Service) < std::tie(b.PositionMatiere, b.Service);
    });
    const uint8_t colonne = ColonneTriEquipePedagogique();
    std::map<uint32_t, uint32_t> clesDesGroupes;
    for (TLigneEquipePedagogique& l : lignes) {
        // A grouped service takes its subtotal's key instead of its own, which keeps the group in
        // one block. This needs the subtotal to have been met already; otherwise the map would
        // supply 0.
        if (l.Groupe) {
            l.CleTri = clesDesGroupes[l.PositionMatiere];
            continue;
        }
        // Empty for a subtotal, so when sorting by teacher or discipline a whole group gets
        // SansValeur and lands after the rows that have a value.
        const std::optional<TServiceRepartition> s = fare::Service(l.Service);
        switch (colonne) {
        case 1:
            l.CleTri = l.PositionMatiere;
            break;
        case 2:
            // Modality 0 means none here and goes last instead of first.
            l.CleTri = l.ModaliteDElection != 0 ? l.ModaliteDElection : fare::SansValeur;
            break;
        case 3:
            l.CleTri = s ? fare::PositionDans(TableProfesseur, s->Professeur) : fare::SansValeur;
            break;
        case 4:
            l.CleTri = s ? fare::PositionDans(TableDiscipline, s->Discipline) : fare::SansValeur;
            break;
        case 5:
            // Days become whole seconds: 0.125 day gives 10800. The floor at 0 matters because
            // converting a negative double to an unsigned integer is undefined. A subtotal uses
            // its summed hours, so the group is placed by its sum.
            l.CleTri = uint32_t(std::max(0.0, std::round(l.Duree * 86400)));
            break;
        default:
            l.CleTri = 0;
        }
        if (l.Service == 0)
            clesDesGroupes[l.PositionMatiere] = l.CleTri;
    }
    // Position and service break ties, so groups with equal keys do not mix and each subtotal
    // stays on top. By hours, a group summing to 0.1875 day (16200) follows a lone service of 0.15
    // day (12960), even if each of its services is shorter.
    std::stable_sort(lignes.begin(), lignes.end(), [](const TLigneEquipePedagogique& a, const TLigneEquipePedagogique& b) {
        return std::tie(a.CleTri, a.PositionMatiere, a.Service) < std::tie(b.CleTri, b.PositionMatiere, b.Service);
    });
}

std::string TexteMatiereEquipe(const TLigneEquipePedagogique& l) { return LibelleMatiere(l.Matiere); }

std::string TexteModaliteEquipe(const TLigneEquipePedagogique& l)
{
    static constexpr const char* lettres[] = {"", "S", "O", "F", "N", "X"};
    // The bound is tested before the table is indexed; a modality above 5 gives an empty text.
    return l.ModaliteDElection <= 5 ? lettres[l.ModaliteDElection] : std::string();
}

std::string TexteEnseignantEquipe(const TLigneEquipePedagogique& l)
{
    const std::optional<TServiceRepartition> s = fare::Service(l.Service);
    return s && s->Professeur != 0 ? NomCompletProfesseur(s->Professeur, 2) : std::string();
}

std::string TexteDisciplineEquipe(const TLigneEquipePedagogique& l, bool avecLibelle)
{
    const std::optional<TServiceRepartition> s = fare::Service(l.Service);
    if (!s || s->Discipline == 0)
        return {};
    const uint32_t d = s->Discipline;
    std::string t = NomDeDiscipline(d);
    if (const std::string libelle = LibelleDeDiscipline(d); avecLibelle && !libelle.empty())
        t += " " + libelle;
    return t;
}

std::string TexteHeuresEquipe(const TLigneEquipePedagogique& l) { return TOutilDuree::DureeEnChaine(TypeDuree{l.Duree}); }

std::string TexteTotalEquipe() { return TexteTotalEquipe(fare::Equipe); }
std::string TexteTotalEquipe(const TEquipePedagogique& equipe)
{
    return TOutilDuree::DureeEnChaine(TypeDuree{equipe.Total});
}

TFicheRepartitionEquipePedagogique::TFicheRepartitionEquipePedagogique(QWidget* parent) : TFicheAffichagePrevision(parent)
{
    setObjectName(QStringLiteral("FicheRepartitionEquipePedagogique"));
    RemplacerInstance(fare::Instance);
    TQxSkinPanel* fond = CreerPanneau("PanelRepartitionEquipePedagogique", RetaillagePanneau::Avant);
    FTitre = PanneauTitre(fond, "PanelTitreListeEquipePedagogique");
    FTitre->SetCaption(QStringLiteral("Équipe pédagogique"));
    PanelListeInfosClasse = PanneauSansBord(fond, "PanelListeInfosClasse");
    ListeInfosClasse = ListePrevision(PanelListeInfosClasse, "ListeInfosClasse",
                                      {.ColonnesFixes = 0, .LignesFixes = 1, .HauteurLigne = 19, .Options = 0,
                                       .Barres = TScrollStyle::ssVertical});
    // Titles and hints are translated once, at construction. The drawing lambdas capture the
    // column name and title by value, as they run long after this loop.
    for (const fare::TColonneEquipe& c : fare::Colonnes) {
        const char nom = c.Nom;
        ListeInfosClasse->AjouterColonne(
            std::string(1, nom), c.Largeur,
            [titre = QString::fromStdString(TraduireCle(c.Titre))](TVokStringList* liste, int32_t, int32_t, QRect& rect,
                                                                    TListVokDrawState) {
                DessinerTitreGras(liste, rect, titre);
            },
            nullptr,
            [this, nom](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
                DessinerCellule(nom, liste, ligne, rect, etat);
            },
            nullptr, TraduireCle(c.Conseil));
    }
    // One sort column at a time. The list's column and the shared variable are set together so
    // that the first display matches the sort the list shows.
    ListeInfosClasse->SetNombreTris(1);
    ListeInfosClasse->AffecterColonneDeTri(1, "1");
    ColonneTriEquipePedagogique() = 1;
    // Column "3" gives 3; any other name than "1" to "5" leaves the previous column in force. The
    // rows are kept and only sorted again, without walking the services.
    ListeInfosClasse->SurTrierColonnes = [this](QObject*, TypeTrisChanges) {
        const std::string nom = ListeInfosClasse->ColonneDeTri(1);
        if (nom.size() == 1 && nom[0] >= '1' && nom[0] <= '5')
            ColonneTriEquipePedagogique() = uint8_t(nom[0] - '0');
        ActualiserEquipePedagogique(false);
    };
    PanelTotal = ControleNomme<QLabel>(PanelListeInfosClasse, "PanelTotal");
    PanelTotal->setAlignment(Qt::AlignCenter);
    PanelTotal->setAutoFillBackground(true);
    fond->hide();
}

TFicheRepartitionEquipePedagogique::~TFicheRepartitionEquipePedagogique()
{
    if (fare::Instance == this) {
        fare::Instance = nullptr;
        fare::Actif = false;
    }
}

void TFicheRepartitionEquipePedagogique::Entrer()
{
    fare::Actif = true;
    // The colour is taken from the list on each entry, so the total follows the list's colour set
    // as it is then.
    QPalette palette = PanelTotal->palette();
    palette.setColor(QPalette::Window, QCouleur(ListeInfosClasse->JeuCouleurs().Couleurs[5]));
    palette.setColor(QPalette::WindowText, Qt::white);
    PanelTotal->setPalette(palette);
    ActualiserEquipePedagogique(true);
}

void TFicheRepartitionEquipePedagogique::Sortir()
{
    // The next Entrer builds the rows again. Until then the bounds test in DessinerCellule keeps a
    // late repaint from reading past the emptied rows.
    fare::Equipe.Lignes.clear();
    fare::Actif = false;
}

void TFicheRepartitionEquipePedagogique::Actualiser(int32_t) { ActualiserEquipePedagogique(true); }

std::vector<uint32_t> ClassesSelectionneesEquipePedagogique()
{
    // The class list's elements are codes: its classes (not their parts) are what the team is of.
    const TListeCardinaux& selection = InfosGenre(3).Selection;
    std::vector<uint32_t> classes;
    for (uint32_t i = 0; i < selection.Nombre; ++i) {
        uint32_t ressource = 0, element = 0;
        uint8_t genreRessource = 0, genreElement = 0;
        // Codes that cannot be decoded are left out, as are elements that are not whole classes.
        if (DecoderElementClasse(selection.Elements[i], ressource, genreRessource, genreElement, element) &&
            genreElement == GenreRessource::Classe)
            classes.push_back(ressource);
    }
    return classes;
}

// The list is shown only when exactly one class is selected; with none or several it stays hidden
// and only the title tells the count. Pass false when just the order changes: the rows and the
// total text are then reused.
void TFicheRepartitionEquipePedagogique::ActualiserEquipePedagogique(bool reconstruire)
{
    PanelListeInfosClasse->hide();
    const std::vector<uint32_t> classes = ClassesSelectionneesEquipePedagogique();
    std::string nom;
    if (classes.size() == 1) {
        const uint32_t classe = classes.front();
        if (reconstruire) {
            ConstruireEquipePedagogique(classe);
            PanelTotal->setText(
                QString::fromStdString(TraduireCle("FicAffRepartitionEquipePedagogiqueTotal") + " " + TexteTotalEquipe()));
        }
        CalculerClesEquipePedagogique();
        // Given once the rows are final, because the list's row numbers index fare::Equipe.Lignes
        // directly.
        ListeInfosClasse->InitialiserLignes(int32_t(fare::Equipe.Lignes.size()), 2, 0);
        ListeInfosClasse->Liste()->viewport()->update();
        PanelListeInfosClasse->show();
        nom = NomClasse(classe);
    }
    FTitre->SetCaption(QString::fromStdString(
        TitreAffichage(nom, int32_t(classes.size()), TraduireCle("WinConstClassesMin"))));
    Disposer();
}

void TFicheRepartitionEquipePedagogique::DessinerCellule(char colonne, TVokStringList* l, int32_t ligne, QRect& rect,
                                                        uint8_t etat)
{
    QPainter* p = l != nullptr ? l->Canvas() : nullptr;
    // The title row is counted in ligne: with one fixed row, list row 1 is data row 0.
    const int32_t donnee = ligne - l->FixedRows();
    if (p == nullptr || donnee < 0 || size_t(donnee) >= fare::Equipe.Lignes.size())
        return;
    const TLigneEquipePedagogique& r = fare::Equipe.Lignes[size_t(donnee)];
    const bool selectionnee = (etat & gdSelected) != 0;
    const bool sousTotal = r.Service == 0;
    TJeuxCouleurs jeu;
    TQxSkinListe::JeuCouleursListe(l, jeu);
    p->save();
    QFont f = p->font();
    std::string texte;
    uint16_t format = DT_LEFT;
    switch (colonne) {
    case '1':
        texte = TexteMatiereEquipe(r);
        f.setBold(true);
        break;
    case '2':
        texte = TexteModaliteEquipe(r);
        // Services under a subtotal are drawn in normal weight, so that the subtotal and lone
        // services stand out.
        f.setBold(!r.Groupe);
        format = DT_CENTER;
        break;
    case '3':
        texte = TexteEnseignantEquipe(r);
        break;
    case '4': {
        texte = TexteDisciplineEquipe(r, true);
        // The label only when it fits.
        if (QFontMetrics(f).horizontalAdvance(QString::fromStdString(texte)) > rect.width() - 10)
            texte = TexteDisciplineEquipe(r, false);
        break;
    }
    default:
        texte = TexteHeuresEquipe(r);
        f.setBold(sousTotal);
        format = DT_RIGHT;
    }
    p->setFont(f);
    if (!selectionnee) {
        // The first two columns are tinted by group membership, the others take the list's
        // background. A selected cell keeps the brush and pen already set on the painter.
        const TColor fond = colonne == '1' || colonne == '2' ? jeu.Couleurs[r.Groupe ? 0 : 2]
                                                             : TQxSkinListe::CouleurFondListe(l);
        p->setBrush(QCouleur(fond));
        p->setPen(QColor(Qt::black));
    }
    DessinerTexteCellule(*p, rect, 5, 2, QString::fromStdString(texte), uint16_t(format | DT_SINGLELINE | DT_END_ELLIPSIS));
    p->restore();
}

void TFicheRepartitionEquipePedagogique::DimensionnerColonnes()
{
    const size_t i = EtapeTaille(FTailles.EtapeLargeur);
    for (const fare::TColonneEquipe& c : fare::Colonnes)
        ListeInfosClasse->AffecterLargeurColonneNommee(std::string(1, c.Nom), c.Largeurs[i]);
}

// The font and FTailles are set before measuring, as the needed width depends on them. The width
// is only ever lowered: for a need of 440, an offer of 600 becomes 442 and an offer of 300 stays.
// The height is left as given.
void TFicheRepartitionEquipePedagogique::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    QFont police = ListeInfosClasse->Liste()->font();
    police.setPointSize(std::max(1, tailles.TaillePolice));
    ListeInfosClasse->Liste()->setFont(police);
    FTailles = tailles;
    DimensionnerColonnes();
    largeur = std::min(largeur, ListeInfosClasse->LargeurNecessaire() + 2);
}

void TFicheRepartitionEquipePedagogique::Disposer()
{
    QWidget* fond = FPanneau;
    if (fond == nullptr)
        return;
    FTitre->setGeometry(0, 0, fond->width(), fare::HauteurBanniere);
    const int32_t haut = fare::HauteurBanniere + 6;
    PanelListeInfosClasse->setGeometry(0, haut, fond->width(), std::max(0, fond->height() - haut));
    // Back to the nominal widths first; otherwise the widening of an earlier layout would count as
    // needed width and the columns would not shrink again.
    DimensionnerColonnes();
    // The 34 pixels kept below the list hold the total: 5 of gap, 24 of label, 5 of margin.
    const int32_t largeur = PanelListeInfosClasse->width(), hauteur = std::max(0, PanelListeInfosClasse->height() - 34);
    if (const int32_t reste = largeur - ListeInfosClasse->LargeurNecessaire(); reste > 0) {
        TTableElargissementsColonnes elargissement;
        for (const char* nom : {"1", "3", "4"})
            elargissement.AjouterColonne(nom, 2, 0);
        elargissement.Elargir(*ListeInfosClasse, reste);
    }
    ListeInfosClasse->setGeometry(0, 0, largeur, hauteur);
    // Right-aligned short of the scroll bar's width, so that the total ends where the hours column
    // does; held at 0 when the panel is too narrow.
    PanelTotal->setGeometry(std::max(0, largeur - TQxSkinListe::LargeurAscenseur() - 90), hauteur + 5, 90, 24);
}

void InscrireFicheRepartitionEquipePedagogique()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheRepartitionEquipePedagogique",
                            [] { return std::make_unique<TFicheRepartitionEquipePedagogique>(); });
}
