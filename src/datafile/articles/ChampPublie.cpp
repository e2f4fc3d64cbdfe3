/*
 * Computes derived fields by following access steps from article to article, and sets up the
 * published fields that carry those steps. At start-up it installs hooks that create reference
 * fields, report whether access information has changed and supply the articles reached.
 * TInfosAccesPourChamp subscribes to the fields on the path, and their events set Modifie;
 * ArticlesAtteints walks the steps and clears it. For each article of a step,
 * TTraitementInfosAcces goes forward or backward and gathers the articles for the next step.
 */
#include "datafile/articles/ChampPublie.h"
#include "framework/base/Crochets.h"

#include <algorithm>

#include "datafile/articles/Base.h"
#include "datafile/articles/ChampReference.h"
#include "datafile/articles/ChampsTypes.h"
#include "datafile/articles/ClasseArticle.h"
#include "datafile/articles/CustomTable.h"
#include "datafile/articles/ListeChampsPublies.h"
#include "datafile/articles/ReferentielHooks.h"
#include "framework/base/NomsDeClasse.h"

namespace {

// Published fields are TChampPublie, and tables make their reference fields with the rules of the
// published field; derived fields keep the access information the referential gives them.
void InstallerChampsPublies()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAuDemarrage(ClassOf<TChampPublie>());
    TListeChampsPublies::FixerClasseElementParDefaut(ClassOf<TChampPublie>());
    CreateursChamps().Reference = [](const std::string& nom, TCustomTable* table, TClassRef classeDesignee,
                                     int32_t taillePage, const TProprietePubliee& publie) -> TCustomChamp* {
        // A TChampPublie passes on its own index, null and deletion rules. Another kind of
        // published property gets an indexed reference that may be null and takes the default
        // value on deletion.
        if (const auto* champ = dynamic_cast<const TChampPublie*>(&publie))
            return new TChampReference(nom, champ->ReferenceIndexee,
                                       static_cast<TypeRegleSuppressionReference>(champ->RegleSuppressionReference),
                                       champ->ReferenceNulle, taillePage, classeDesignee, table);
        return new TChampReference(nom, true, RSR_ValeurParDefaut, true, taillePage, classeDesignee, table);
    };
    // The hooks are copied, changed in one place and written back, so those already installed by
    // other units are kept.
    CrochetsReferentiel hooks = CrochetsDuReferentiel();
    hooks.InfosAccesModifiees = [](TObject* infos) {
        auto* pourChamp = dynamic_cast<TInfosAccesPourChamp*>(infos);
        return pourChamp != nullptr && pourChamp->Modifie;
    };
    CrochetsDuReferentiel() = hooks;
    CrochetsDesValeursDerivees() = CrochetsValeursDerivees{[](TObject* infos, const TypeReferenceArticle& depart,
                                                    uint32_t& numero) -> TListeArticles* {
        auto* pourChamp = dynamic_cast<TInfosAccesPourChamp*>(infos);
        if (pourChamp == nullptr || pourChamp->Infos().NombreElements() == 0)
            return nullptr;
        // The value is read on the last step's field: with steps on fields 2 and then 5, numero is
        // 5. ArticlesAtteints visits the articles that hold that field as part of its last step.
        numero = pourChamp->Infos().Element(pourChamp->Infos().NombreElements() - 1).NumeroChamp;
        TListeArticles* liste = pourChamp->ArticlesAtteints(depart);
        // ArticlesAtteints returns a list its caller must free; handing it to the collector here
        // relieves the caller of the hook of that duty.
        liste->AjouterAuRamasseMiettes();
        return liste;
    }};
}

const char* NomRegle(uint8_t regle)
{
    switch (regle) {
    case RSR_Suppression: return "RSR_Suppression";
    case RSR_SuppressionInterdite: return "RSR_SuppressionInterdite";
    case RSR_ValeurParDefaut: return "RSR_ValeurParDefaut";
    default: return "Inconnu";
    }
}

} // namespace

void InscrireChampsPublies()
{
    VOK_UNITE_INSCRITE();
    InstallerChampsPublies();
}

// --- TInfosAcces ---------------------------------------------------------------------------------

TInfosAcces::~TInfosAcces()
{
    // The steps own their filters, so a filter given to AjouterEtape must come from new and must
    // not be shared between two steps. For a step without one, deleting null does nothing.
    for (int32_t i = 0; i < NombreElements(); ++i)
        delete Filtre(i);
}

void TInfosAcces::AjouterEtape(TClassRef classeArticle, uint32_t numeroChamp, TCustomFiltreArticle* filtre)
{
    Ajouter(TypeItemInfoAcces{classeArticle, numeroChamp, filtre});
}

TCustomFiltreArticle* TInfosAcces::Filtre(int32_t etape) const
{
    return dynamic_cast<TCustomFiltreArticle*>(Element(etape).Objet);
}

// --- TChampPublie --------------------------------------------------------------------------------

TChampPublie::TChampPublie(TClassRef proprietaire, const std::string& libelle, const std::string& nomDuType,
                           uint8_t type, TClassRef classe, bool stockee, bool referenceIndexee, bool referenceNulle,
                           uint8_t regleSuppressionReference, TInfosAcces* infosAcces)
    : ReferenceIndexee(referenceIndexee),
      ReferenceNulle(referenceNulle),
      RegleSuppressionReference(regleSuppressionReference),
      FInfosAcces(infosAcces)
{
    Definir(proprietaire, libelle, nomDuType, type, classe, stockee);
}

TChampPublie::~TChampPublie() = default;

void TChampPublie::FixerInfosAcces(TInfosAcces* infosAcces)
{
    // Resetting the owner with the pointer it already holds would free the object and keep its
    // dead address.
    if (infosAcces == FInfosAcces.get())
        return;
    FInfosAcces.reset(infosAcces);
    // A field with access information is worked out from other articles, so it is no longer marked
    // as stored.
    Stockee = false;
}

std::string TChampPublie::TracerProprietes(TCustomTraceur* traceur)
{
    std::string texte = TProprietePubliee::TracerProprietes(traceur);
    if (!TracageActif())
        return texte;
    TCustomTraceur& t = TraceurOuDefaut(traceur);
    texte += t.EcrireValeur("ReferenceIndexee", ReferenceIndexee ? "-1" : "0");
    texte += t.EcrireValeur("ReferenceNulle", ReferenceNulle ? "-1" : "0");
    texte += t.EcrireValeur("RegleSuppressionReference", NomRegle(RegleSuppressionReference));
    // The empty value only marks that access information is present; the steps are not traced.
    if (FInfosAcces != nullptr)
        texte += t.EcrireValeur("InfosAcces", std::string());
    return texte;
}

// --- TInfosAccesPourChamp ------------------------------------------------------------------------

bool TInfosAccesPourChamp::Recevoir(TObject*, TypeEventId, TObject*)
{
    // The source and the kind of the event do not matter: anything received from a subscribed
    // field makes the result out of date.
    Modifie = true;
    return true;
}

void TInfosAccesPourChamp::ConstruireTables()
{
    FTables.clear();
    for (int32_t i = 0; i < FInfosAcces.NombreElements(); ++i) {
        const TypeItemInfoAcces etape = FInfosAcces.Element(i);
        std::vector<TCustomTable*> tables = FBase != nullptr ? FBase->Tables(etape.ClasseArticle)
                                                             : std::vector<TCustomTable*>{};
        for (TCustomTable* table : tables)
            if (etape.NumeroChamp < static_cast<uint32_t>(table->NombreChamps())) {
                TCustomChamp* champ = table->Champ(static_cast<int32_t>(etape.NumeroChamp));
                Abonner(champ, {champ->EvenementModification()});
            }
        // One entry is added per step, even an empty one, because TablesDeLEtape uses the step
        // number as the index into FTables.
        FTables.push_back(std::move(tables));
    }
    FTablesConstruites = true;
}

std::vector<TCustomTable*> TInfosAccesPourChamp::TablesDeLEtape(int32_t etape) const
{
    // A table freed since the tables were built is no longer the base's: it is left out.
    const std::vector<TCustomTable*>& construites = FTables[static_cast<size_t>(etape)];
    if (construites.empty() || FBase == nullptr)
        return {};
    // The stored pointers are only compared, not followed, since a table may have been freed
    // meanwhile. If A and B were built and the base now has B and C, only B is returned.
    const std::vector<TCustomTable*> actuelles = FBase->Tables(FInfosAcces.Element(etape).ClasseArticle);
    std::vector<TCustomTable*> tables;
    for (TCustomTable* table : construites)
        if (std::find(actuelles.begin(), actuelles.end(), table) != actuelles.end())
            tables.push_back(table);
    return tables;
}

TListeArticles* TInfosAccesPourChamp::ArticlesAtteints(const TypeReferenceArticle& reference)
{
    auto* liste = new TListeArticles(false, true, 32);
    // The base is taken from the first starting article that has a table and is then kept, as the
    // tables and subscriptions built next depend on it.
    if (FBase == nullptr && reference.Table != nullptr)
        FBase = reference.Table->Base();
    if (!FTablesConstruites)
        ConstruireTables();
    // The list begins with the starting article alone, and each step replaces its content with
    // what that step reached. One article leading to three gives the next step three to visit. A
    // step that reaches nothing leaves the list empty, so the later steps find nothing either.
    liste->Ajouter(reference);
    for (int32_t i = 0; i < FInfosAcces.NombreElements(); ++i) {
        const TypeItemInfoAcces etape = FInfosAcces.Element(i);
        TTraitementInfosAcces traitement;
        traitement.ClasseArticle = etape.ClasseArticle;
        traitement.NumeroChamp = etape.NumeroChamp;
        traitement.Filtre = FInfosAcces.Filtre(i);
        traitement.Tables = TablesDeLEtape(i);
        liste->PourChaque(traitement);
        liste->Vider();
        if (traitement.Resultat != nullptr)
            liste->CopierDepuis(*traitement.Resultat, 0);
    }
    // Cleared only once the walk is over: the list returned reflects the current fields, and the
    // next event marks it out of date again.
    Modifie = false;
    return liste;
}

// --- TTraitementInfosAcces -----------------------------------------------------------------------

void TTraitementInfosAcces::Ajouter(TCustomTable* table, int32_t position)
{
    // Resultat is created at the first article reached, so null means that the step found nothing.
    if (Resultat == nullptr)
        Resultat = std::make_unique<TListeArticles>(false, true, 32);
    TypeReferenceArticle reference;
    reference.Table = table;
    reference.IndiceArticle = position;
    Resultat->Ajouter(reference);
}

bool TTraitementInfosAcces::Traiter(TListeArticles& liste)
{
    (void)liste;
    // All paths answer false, whether or not an article was added; the outcome is in Resultat.
    TCustomTable* table = Reference.Table;
    if (table == nullptr)
        return false;
    TClassArticle classe = ClasseArticleDe(table->ClasseArticle());
    TClassArticle etape = ClasseArticleDe(ClasseArticle);
    // The direction depends on the class of the current article. Take a step naming order lines
    // and their order field: a line goes forward to its order, while an order goes backward to the
    // lines that designate it.
    if (classe == nullptr || etape == nullptr || !classe->DeriveDe(etape)) {
        // Backward: the articles of the step's tables whose field designates this one, as the
        // field lists them (through its index when it has one).
        for (TCustomTable* autre : Tables) {
            if (NumeroChamp >= static_cast<uint32_t>(autre->NombreChamps()))
                continue;
            auto* champ = dynamic_cast<TChampReference*>(autre->Champ(static_cast<int32_t>(NumeroChamp)));
            if (champ == nullptr)
                continue;
            // Going backward, the filter is handed to the field, which applies it while listing.
            std::unique_ptr<TListeArticles> designants(champ->ArticlesReferencant(Reference, Filtre));
            if (designants == nullptr)
                continue;
            // The unique_ptr frees this list, so it must leave the collector first or it would be
            // freed twice.
            designants->RetirerDuRamasseMiettes();
            for (int32_t i = 0; i < designants->NombreElements(); ++i) {
                const TypeReferenceArticle designant = designants->Element(i);
                if (autre->EstValide(designant.IndiceArticle))
                    Ajouter(autre, designant.IndiceArticle);
            }
        }
        return false;
    }
    // Forward: the article the field designates, or this one for a field holding a value.
    if (NumeroChamp >= static_cast<uint32_t>(table->NombreChamps()))
        return false;
    TCustomChamp* champ = table->Champ(static_cast<int32_t>(NumeroChamp));
    // Starting from the current article lets a field that is not a reference keep it as the
    // target; a reference field overwrites it with the article it designates.
    TypeReferenceArticle cible = Reference;
    auto* reference = dynamic_cast<TChampReference*>(champ);
    if (reference != nullptr)
        reference->LireReference(Reference.IndiceArticle, cible);
    // A null reference ends this branch of the path, while the other articles of the step are
    // still visited.
    if (EstReferenceNulle(cible))
        return false;
    if (Filtre != nullptr && reference != nullptr) {
        // The filter judges the article set in it, so the target must be set before Filtrer is
        // called. Only targets of a reference field are filtered here.
        Filtre->FixerReference(cible);
        if (!Filtre->Filtrer(*reference))
            return false;
    }
    // The target's own table is recorded, since a reference usually leads out of the current one.
    Ajouter(cible.Table, cible.IndiceArticle);
    return false;
}
