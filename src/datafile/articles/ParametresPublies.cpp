#include "datafile/articles/ParametresPublies.h"
#include "framework/base/Crochets.h"
#include "datafile/articles/InscriptionsArticles.h"

#include "datafile/articles/ParametresTypes.h"
#include "framework/base/NomsDeClasse.h"

TParametrePublie::~TParametrePublie() = default;

void TParametrePublie::Definir(TClassRef proprietaire, const std::string& libelle, const std::string& nomDuType,
                               uint8_t type, TClassRef classe, bool stockee)
{
    TProprietePubliee::Definir(proprietaire, libelle, nomDuType, type, classe, stockee);
    FParametre.reset(CreerParametreDeType(NomDuType, Libelle, false));
}

void TParametrePublie::Ecrire(IFormatter& formatter, TClassRef format)
{
    TProprietePubliee::Ecrire(formatter, format);
    formatter.EcrireObjet(FParametre.get(), nullptr);
}

namespace {

// A parameter read with its collector flag set goes back under the collector; the property owns
// its parameter, so the collector must not free it.
void Garder(TCustomParametre* parametre)
{
    if (parametre != nullptr)
        parametre->RetirerDuRamasseMiettes();
}

} // namespace

void TParametrePublie::Lire(IFormatter& formatter, TClassRef format)
{
    TProprietePubliee::Lire(formatter, format);
    FParametre = LireObjetDe<TCustomParametre>(formatter);
    Garder(FParametre.get());
}

std::string TParametrePublie::TracerProprietes(TCustomTraceur* traceur)
{
    std::string texte = TProprietePubliee::TracerProprietes(traceur);
    if (!TracageActif())
        return texte;
    TCustomTraceur& t = TraceurOuDefaut(traceur);
    if (FParametre == nullptr)
        return texte + t.EcrireValeur("Parametre", "NIL");
    texte += t.EcrireLigne("Parametre");
    TNiveauTrace niveau(t);
    return texte + FParametre->Tracer(0, &t);
}

TListeParametresPublies::TListeParametresPublies()
{
    ClasseElement = ClassOf<TParametrePublie>();
}

TListeParametresPublies::TListeParametresPublies(TClassRef classe, TClassRef classeElement)
    : TListeProprietesPubliees(classe, classeElement != nullptr ? classeElement : ClassOf<TParametrePublie>())
{
}

void* TParametrePublieReseau::ObtenirInterface(const TGUID& iid)
{
    if (iid == IRequeteReseau::IID)
        return static_cast<IRequeteReseau*>(this);
    if (iid == IReponseReseau::IID)
        return static_cast<IReponseReseau*>(this);
    return TParametrePublie::ObtenirInterface(iid);
}

void TParametrePublieReseau::EcrireParametre(TClassRef modeEchange, IFormatter& formatter)
{
    TClassRef mode = Modes.Valeur(modeEchange);
    if (mode != ClassOf<TObject>())
        formatter.EcrireObjet(FParametre.get(), mode);
}

void TParametrePublieReseau::LireParametre(TClassRef modeEchange, IFormatter& formatter)
{
    TClassRef mode = Modes.Valeur(modeEchange);
    if (mode != ClassOf<TObject>())
    {
        FParametre = LireObjetDe<TCustomParametre>(formatter, mode);
        Garder(FParametre.get());
    }
}

void TParametrePublieReseau::EcrireRequete(IFormatter& formatter)
{
    EcrireParametre(ClassOf<TFSModeRequete>(), formatter);
}

void TParametrePublieReseau::LireRequete(IFormatter& formatter)
{
    LireParametre(ClassOf<TFSModeRequete>(), formatter);
}

void TParametrePublieReseau::EcrireReponse(IFormatter& formatter)
{
    EcrireParametre(ClassOf<TFSModeReponse>(), formatter);
}

void TParametrePublieReseau::LireReponse(IFormatter& formatter)
{
    LireParametre(ClassOf<TFSModeReponse>(), formatter);
}

TListeParametresPubliesReseau::TListeParametresPubliesReseau()
{
    ClasseElement = ClassOf<TParametrePublieReseau>();
}

TListeParametresPubliesReseau::TListeParametresPubliesReseau(TClassRef classe)
    : TListeParametresPublies(classe, ClassOf<TParametrePublieReseau>())
{
}

void TListeParametresPubliesReseau::Ecrire(IFormatter& formatter, TClassRef format)
{
    for (int32_t i = 0; i < NombreElements(); ++i)
        if (TParametrePublie* element = ParametrePublie(i); element != nullptr && element->Parametre() != nullptr)
            element->Parametre()->Ecrire(formatter, format);
}

void TListeParametresPubliesReseau::Lire(IFormatter& formatter, TClassRef format)
{
    for (int32_t i = 0; i < NombreElements(); ++i)
        if (TParametrePublie* element = ParametrePublie(i); element != nullptr && element->Parametre() != nullptr)
        {
            element->Parametre()->Lire(formatter, format);
            Garder(element->Parametre());
        }
}

void InscrireClassesParametresPublies()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TParametrePublie>();
    InscrireClasse<TListeParametresPublies>();
    InscrireClasse<TParametrePublieReseau>();
    InscrireClasse<TListeParametresPubliesReseau>();
}
