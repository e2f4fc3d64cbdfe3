/*
 * Manages a named base whose tables are looked up in the referential at each request, not kept in
 * the base. New tables come from a map of makers keyed by table class, which the registration
 * routines must fill before the first CreerTable. State changes, default articles, XML and traces
 * are all passed on to the tables found that way, and destroying the base frees them through the
 * referential.
 */
#include "datafile/articles/Base.h"
#include "datafile/articles/InscriptionsArticles.h"

#include <map>

#include "datafile/articles/Article.h"
#include "datafile/articles/Referentiel.h"
#include "datafile/articles/Table.h"
#include "framework/base/Format.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/containers/ArrayTemplate.h"

namespace {

std::map<TClassRef, TCreateurTable>& CreateursTables()
{
    // A local static is built at its first use, so makers can be entered even during the static
    // initialisation of other units.
    static std::map<TClassRef, TCreateurTable> createurs;
    return createurs;
}

} // namespace

void EnregistrerClasseTable(TClassRef classeTable, TCreateurTable createur)
{
    CreateursTables()[classeTable] = createur;
}

TCreateurTable CreateurTable(TClassRef classeTable)
{
    const auto trouve = CreateursTables().find(classeTable);
    return trouve != CreateursTables().end() ? trouve->second : nullptr;
}

TBase::TBase(std::string nom, uint8_t valeur) : Nom(std::move(nom)), Valeur(valeur)
{
}

TBase::~TBase()
{
    // The state is set before the tables are freed, so code that reads Etat() during their
    // destruction sees a base being destroyed. The direct assignment does not go through FixerEtat
    // and leaves the indexes' state alone.
    FEtat = EI_Detruite;
    TReferentiel::SupprimerTables(this);
}

void* TBase::ObtenirInterface(const TGUID& iid)
{
    if (iid == ITracable::IID)
        return InterfaceTracable();
    if (iid == ISauvegardeXML::IID)
        return static_cast<ISauvegardeXML*>(this);
    return TCustomSerializable::ObtenirInterface(iid);
}

TClassRef TBase::ClasseTable(TClassRef classeArticle, uint8_t valeur)
{
    (void)classeArticle;
    (void)valeur;
    return ClassOf<TTable>();
}

TCustomTable* TBase::CreerTable(TClassRef classeArticle, uint8_t valeur)
{
    TCreateurTable createur = CreateurTable(ClasseTable(classeArticle, valeur));
    // This fallback relies on InscrireClassesBase having entered the maker of TTable.
    if (createur == nullptr)
        createur = CreateurTable(ClassOf<TTable>());
    return createur(classeArticle, 1024, true, this);
}

void TBase::Ecrire(IFormatter& formatter, TClassRef format)
{
    TCustomSerializable::Ecrire(formatter, format);
    formatter.EcrireChaine(Nom);
    formatter.EcrireOctetA(Valeur);
}

void TBase::Lire(IFormatter& formatter, TClassRef format)
{
    TCustomSerializable::Lire(formatter, format);
    std::string nom;
    uint8_t valeur = 0;
    // Both values are read into locals and checked before either member changes, so a refused read
    // does not leave a new name with an old value. An empty name is accepted, since a length of 0
    // passes the test.
    ExigerLecture(formatter.LireChaine(nom) >= 0 && formatter.LireOctetA(valeur) == 1);
    Nom = std::move(nom);
    Valeur = valeur;
}

void TBase::Assigner(TBase& source, bool sansTables)
{
    Nom = source.Nom;
    Valeur = source.Valeur;
    if (!sansTables)
        TReferentiel::CopierTables(&source, this);
}

void TBase::CreerArticlesParDefaut()
{
    for (TCustomTable* table : Tables(ClassOf<TArticle>()))
        if (auto* ordinaire = dynamic_cast<TTable*>(table))
            ordinaire->CreerArticlesParDefaut();
}

std::vector<TCustomTable*> TBase::Tables(TClassRef classeArticle)
{
    // Without a referential there are no pairings to consult, so the base answers as one without
    // tables.
    if (!TReferentiel::Existe())
        return {};
    return TReferentiel::Tables(classeArticle, this);
}

TCustomTable* TBase::Table(TClassRef classeArticle)
{
    const std::vector<TCustomTable*> tables = Tables(classeArticle);
    // Tables of derived article classes count too: asking for TArticle in a base with two tables
    // gives null, not the first one.
    return tables.size() == 1 ? tables.front() : nullptr;
}

int32_t TBase::NombreTables()
{
    return static_cast<int32_t>(Tables(ClassOf<TArticle>()).size());
}

int32_t TBase::PourChaqueTable(TCustomTraiterInstance& traitement)
{
    return TReferentiel::Existe() ? TReferentiel::PourChaqueTable(traitement, this) : 0;
}

void TBase::FixerEtat(TypeEtatInstance etat)
{
    if (etat == FEtat)
        return;
    // The state is stored before the indexes are told, so a nested call with the same state
    // returns at once.
    FEtat = etat;
    for (TCustomTable* table : TReferentiel::ToutesLesTables(this))
        if (auto* ordinaire = dynamic_cast<TTable*>(table))
            ordinaire->FixerEtatIndex(etat);
}

TNoeudXML TBase::SauverXML(TNoeudXML parent, uint8_t mode)
{
    if (mode == 0) {
        TReferentiel::SauverXML(parent, 1, this);
        return parent;
    }
    TNoeudXML noeud = parent.AjouterFils("base");
    noeud.FixerAttribut("classe", ClassName());
    for (TCustomTable* table : Tables(ClassOf<TArticle>()))
        table->SauverXML(noeud, mode);
    return noeud;
}

std::string TBase::TexteCourt()
{
    if (!TracageActif())
        return std::string();
    return Format("%s contenant %d tables(s)", {ClassName(), NombreTables()});
}

std::string TBase::TracerProprietes(TCustomTraceur* traceur)
{
    (void)traceur;
    return std::string();
}

std::string TBase::Tracer(uint8_t detail, TCustomTraceur* traceur)
{
    if (!TracageActif())
        return std::string();
    if (detail == 0)
        return TraceurOuDefaut(traceur).EcrireLigne(TexteCourt());
    // With a detail, the visitor gathers each table's trace into Texte as PourChaqueTable goes
    // through the base.
    TTracerInstance tracer(detail, 0, traceur, false);
    PourChaqueTable(tracer);
    return tracer.Texte;
}

void InscrireClassesBase()
{
    InscrireClasse<TBase>();
    InscrireClasseTable<TTable>();
}
