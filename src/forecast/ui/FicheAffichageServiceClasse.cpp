/*
 * Shows the class services in a list whose columns are declared here but arranged by stored
 * definitions. Each definition, refresh or personalisation of the columns goes through
 * AppliquerColonnes, which applies the stored arrangement and then lays the panel out again.
 * FApplicationColonnes is raised while this code changes columns itself, so that only the user's
 * own moves and resizings are stored.
 */
#include "forecast/ui/FicheAffichageServiceClasse.h"

#include "forecast/services/WinServi.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "lists/ui/Ficcolon.h"
#include "lists/ui/WinCustomFicheListe.h"
#include "lists/ui/WinElargissementColonne.h"

#include <QtCore/QPointer>

#include <algorithm>
#include <array>

namespace fiche_affichage_service_classe {

QPointer<TFormAffichageVOK> Instance;

// Used both in the table and in the test of DefinirColonnes, so the two cannot drift apart.
constexpr const char* ColonneModalite = "ColServiceClasseMod";

constexpr std::array<TColonneDeclareeService, 9> Colonnes = {{
    {"ColServiceClasseClasse", 120, "FicAffServiceClasseNomDeLaClasse", "FicAffServiceClasseClasse", true},
    {"ColServiceClasseParties", 120, "FicAffServiceClasseNomPartieClasseConcerne", "FicAffServiceClasseParties", true},
    {"ColServiceClasseMatiere", 120, "FicAffServiceClasseNomDeLaMatiere", "FicAffServiceClasseMatiere", true},
    {"ColServiceClasseProfesseur", 120, "FicAffServiceClasseNomDuProfesseur", "FicAffServiceClasseProfesseur", true},
    {ColonneModalite, 75, "FicAffServiceClasseModaliteDeCours", "FicAffServiceClasseMod", false},
    {"ColServiceClasseCoursAvec", 120, "FicAffServiceClasseAutresClassesConcernees", "FicAffServiceClasseCoursAvec", true},
    {"ColServiceClasseAlt", 75, "FicAffServiceClasseAlternanceDuCours", "FicAffServiceClasseAlt", false},
    {"ColServiceClasseOcc", 120, "FicAffServiceClasseDureeEnseigneeAlterClasse", "FicAffServiceClasseOcc", false},
    {"ColServiceClasseHEff", 120, "FicAffServiceClasseDureeCoursAlterPond", "FicAffServiceClasseDureePon", false},
}};

// The four name columns that share the width the list leaves in its panel.
constexpr std::array<const char*, 4> ColonnesElargies = {"ColServiceClasseClasse", "ColServiceClasseParties",
                                                         "ColServiceClasseMatiere", "ColServiceClasseProfesseur"};

constexpr int32_t HauteurBanniere = 25;

} // namespace fiche_affichage_service_classe
namespace fasc = fiche_affichage_service_classe;

const std::array<TColonneDeclareeService, 9>& ColonnesServiceClasse() { return fasc::Colonnes; }

// Returned by reference, so a caller can switch it; the columns follow at the next
// DefinirColonnes, since nothing here rebuilds them at once.
bool& GestionModalites()
{
    static bool gestion = true;
    return gestion;
}

TFicheAffichageServiceClasse::TFicheAffichageServiceClasse(QWidget* parent)
    : TFicheAffichageServices(AffichageServices::Classe, 3, parent)
{
    setObjectName(QStringLiteral("FicheAffichageServiceClasse"));
    RemplacerInstance(fasc::Instance);
    ListeServices->Liste()->SetFixedRows(1);
    ListeServices->SetScrollBars(TScrollStyle::ssBoth);
    ListeServices->SetAvecBoutonCle(true);
    ListeServices->OnBoutonCleClick = [this](QObject*) {
        PersonnaliserColonnesListe(*ListeServices, GenreListeColonnes::ServicesClasse, [this] { AppliquerColonnes(); });
    };
    // Moves and resizings both come here whoever caused them; MemoriserColonnes sorts out those
    // made by the code.
    ListeServices->OnColumnMoved = [this](QObject*, int32_t, int32_t) { MemoriserColonnes(); };
    ListeServices->SurTailleColonneChangee = [this](QObject*, int32_t) { MemoriserColonnes(); };
}

TFicheAffichageServiceClasse::~TFicheAffichageServiceClasse()
{
    // Another display may already have taken the pointer, and the end of this one must not clear
    // it.
    if (fasc::Instance == this)
        fasc::Instance = nullptr;
}

void TFicheAffichageServiceClasse::DefinirColonnes()
{
    // The columns are defined again at each entry, so the former ones go first or they would
    // appear twice.
    SupprimerColonnesServices();
    for (const TColonneDeclareeService& c : fasc::Colonnes) {
        // The names are compared by content, not by address. With modalities off, eight of the
        // nine columns are added.
        if (std::string_view(c.Nom) == fasc::ColonneModalite && !GestionModalites())
            continue;
        AjouterColonneService(c);
    }
    AppliquerColonnes();
}

void TFicheAffichageServiceClasse::AppliquerColonnes()
{
    // isHidden tells the list's own state; isVisible would also be false under a hidden panel, and
    // the list would then stay hidden for good.
    const bool visible = !ListeServices->isHidden();
    ListeServices->hide();
    FApplicationColonnes = true;
    TCustomFicheListe::AppliquerDefinitionsColonnes(*ListeServices, GenreListeColonnes::ServicesClasse);
    FApplicationColonnes = false;
    ListeServices->setVisible(visible);
    // Comes after the flag is lowered, because Disposer widens nothing while it is raised.
    Disposer();
}

void TFicheAffichageServiceClasse::MemoriserColonnes()
{
    if (!FApplicationColonnes)
        TCustomFicheListe::MemoriserDefinitionsColonnes(*ListeServices, GenreListeColonnes::ServicesClasse);
}

// The width received is a ceiling: with columns needing 900, 1200 becomes 902 and 700 stays 700.
// The height is left as it came. The floor of 1 on the font is needed because Qt refuses a point
// size of zero or less.
void TFicheAffichageServiceClasse::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    QFont police = ListeServices->Liste()->font();
    police.setPointSize(std::max(1, tailles.TaillePolice));
    ListeServices->Liste()->setFont(police);
    ListeServices->Liste()->SetDefaultRowHeight(std::max(19, tailles.HauteurLigne));
    largeur = std::min(largeur, ListeServices->LargeurNecessaire() + 2);
}

void TFicheAffichageServiceClasse::Disposer()
{
    const int32_t largeurPanel = FPanneau->width(), hauteurPanel = FPanneau->height();
    // The columns are widened only when they leave room and the size step is 6 or less; otherwise
    // they keep their widths and the list is cut to the panel.
    if (!FApplicationColonnes && ListeServices->LargeurNecessaire() < largeurPanel && FTailles.EtapeLargeur <= 6) {
        TTableElargissementsColonnes elargissement;
        for (const char* nom : fasc::ColonnesElargies)
            elargissement.AjouterColonne(nom, 2, 0);
        // Widening is not the user's choice of widths: nothing stored.
        FApplicationColonnes = true;
        elargissement.Elargir(*ListeServices, largeurPanel - ListeServices->LargeurNecessaire());
        FApplicationColonnes = false;
    }
    const int32_t largeur = std::min(ListeServices->LargeurNecessaire(), largeurPanel);
    FTitre->setGeometry(0, 0, largeur, fasc::HauteurBanniere);
    // The gap of 6 under the banner is dropped in a very low panel: a height of 400 puts the list
    // at 31 with 369 left, a height of 38 puts it at 25 with 13 left.
    const int32_t haut = fasc::HauteurBanniere + 13 < hauteurPanel ? fasc::HauteurBanniere + 6 : fasc::HauteurBanniere;
    ListeServices->setGeometry(0, haut, largeur, std::max(0, hauteurPanel - haut));
}

void InscrireFicheAffichageServiceClasse()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheAffichageServiceClasse", [] { return std::make_unique<TFicheAffichageServiceClasse>(); });
}
