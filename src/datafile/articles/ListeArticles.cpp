#include "datafile/articles/ListeArticles.h"

#include "datafile/articles/Article.h"

// --- TListeArticles ------------------------------------------------------------------------------

TListeArticles::TListeArticles(bool avecRamasseMiettes, bool dynamique, int32_t elementsParPage)
    : TArrayOfReferenceArticle(elementsParPage, dynamique, false)
{
    if (avecRamasseMiettes)
        TRamasseMiettes::Ajouter(this);
}

TListeArticles* TListeArticles::CreerCopie(const TListeArticles& source, bool avecRamasseMiettes)
{
    auto* copie = new TListeArticles(false, true, 32);
    copie->CopierDepuis(source, 0);
    if (avecRamasseMiettes)
        TRamasseMiettes::Ajouter(copie);
    return copie;
}

TListeArticles::~TListeArticles()
{
    TRamasseMiettes::Retirer(this);
    FEtat = 2;
}

void* TListeArticles::ObtenirInterface(const TGUID& iid)
{
    if (iid == ITemporaire::IID)
        return static_cast<ITemporaire*>(this);
    return TArrayOfReferenceArticle::ObtenirInterface(iid);
}

void TListeArticles::AjouterAuRamasseMiettes()
{
    TRamasseMiettes::Ajouter(this);
}

void TListeArticles::RetirerDuRamasseMiettes()
{
    TRamasseMiettes::Retirer(this);
}

bool TListeArticles::DansRamasseMiettes()
{
    return TRamasseMiettes::Contient(this);
}

TArticle* TListeArticles::Article(int32_t indice) const
{
    if (indice < 0 || indice >= NombreElements())
        return nullptr;
    const TypeReferenceArticle reference = Element(indice);
    if (!Vivant(reference))
        return nullptr;
    return TArticle::ObtenirArticle(reference.Table->ClasseArticle(), reference.Table, reference.IndiceArticle + 1);
}

void TListeArticles::CopierDepuis(const TArrayOfReferenceArticle& source, int32_t depart)
{
    Vider();
    if (depart < 0)
        depart = 0;
    const int32_t nombre = source.NombreElements();
    if (depart >= nombre)
        return;
    SetNombreTotalElements(nombre - depart);
    for (int32_t i = depart; i < nombre; ++i)
        EcrireElement(source.Element(i), i - depart);
}

bool TListeArticles::PourChaque(TCustomTraiterArticle& traitement, int32_t depart)
{
    int32_t i = depart < 0 ? 0 : depart;
    while (i < NombreElements()) {
        const TypeReferenceArticle reference = Element(i);
        if (!Vivant(reference)) {
            Supprimer(i);
            continue;
        }
        traitement.IndiceListe = i;
        traitement.FixerReference(reference);
        const bool arret = traitement.Traiter(*this);
        // The treatment may have deleted the article, or changed the list: the element is read again.
        if (i < NombreElements() && Vivant(Element(i)))
            ++i;
        else if (i < NombreElements())
            Supprimer(i);
        if (arret)
            return true;
    }
    return false;
}

void TListeArticles::AjouterArticle(TArticle& article)
{
    if (!article.EstValide())
        return;
    TypeReferenceArticle reference;
    article.Reference(reference);
    Ajouter(reference);
}

// --- Treatments ----------------------------------------------------------------------------------

bool TCustomTraiterArticle::Traiter(TListeArticles& liste)
{
    (void)liste;
    return false;
}

TListerArticleSupprimable::TListerArticleSupprimable() : Liste(new TListeArticles(true, true, 32))
{
}

bool TListerArticleSupprimable::Traiter(TListeArticles& liste)
{
    (void)liste;
    TArticle* article = Article();
    if (article != nullptr && article->TesterSuppression() == nullptr)
        Liste->AjouterArticle(*article);
    return false;
}

bool TSupprimerArticle::Traiter(TListeArticles& liste)
{
    (void)liste;
    if (TArticle* article = Article())
        article->Supprimer();
    return false;
}

bool TVerifierArticle::Traiter(TListeArticles& liste)
{
    (void)liste;
    TErreur* erreur = Reference.Table != nullptr ? Reference.Table->VerifierReferencesNulles(Reference.IndiceArticle)
                                                 : nullptr;
    if (TArticle* article = Article())
        article->Verifier(Mode, erreur);
    AjouterErreur(Erreur, erreur, "Erreur Verification Articles");
    return false;
}

bool TTracerArticle::Traiter(TListeArticles& liste)
{
    (void)liste;
    TArticle* article = Article();
    if (article == nullptr)
        return false;
    if (Court) {
        if (!Texte.empty())
            Texte += "\r\n";
        Texte += article->TexteTrace();
    } else {
        Texte += article->Trace(Mode, Traceur);
    }
    return false;
}

bool TTesterSuppressionImpossible::Traiter(TListeArticles& liste)
{
    (void)liste;
    TArticle* article = Article();
    Erreur = article != nullptr ? article->TesterSuppression() : nullptr;
    return Erreur != nullptr;
}

bool TTraiterDestruction::Traiter(TListeArticles& liste)
{
    (void)liste;
    return Reference.Table == nullptr || !Reference.Table->SupprimerNumero(Numero());
}

// --- Filters -------------------------------------------------------------------------------------

bool TCustomFiltreArticle::Filtrer(TChampReference& champ)
{
    (void)champ;
    return true;
}

