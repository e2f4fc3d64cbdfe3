#include "datafile/articles/ParametresTypes.h"
#include "framework/base/Crochets.h"
#include "datafile/articles/InscriptionsArticles.h"

#include <memory>

#include "framework/base/NomsDeClasse.h"
#include "platform/TexteAscii.h"
#include "framework/containers/ArrayTemplate.h"
#include "framework/containers/ScalairesTableaux.h"
#include "framework/base/RamasseMiettes.h"
#include "framework/time/OutilDuree.h"

bool TMethodesParametreBooleen::Lire(IFormatter& f)
{
    bool v = false;
    ExigerLecture(f.LireBooleen(v) == 1);
    return v;
}

uint32_t TMethodesParametreCardinal::Lire(IFormatter& f)
{
    uint32_t v = 0;
    ExigerLecture(f.LireCardinal(v) == 4);
    return v;
}

int32_t TMethodesParametreInteger::Lire(IFormatter& f)
{
    int32_t v = 0;
    ExigerLecture(f.LireEntier(v) == 4);
    return v;
}

int64_t TMethodesParametreInt64::Lire(IFormatter& f)
{
    int64_t v = 0;
    ExigerLecture(f.LireInt64(v) == 8);
    return v;
}

double TMethodesParametreReel::Lire(IFormatter& f)
{
    return LireReel(f);
}

std::string TMethodesParametreDouble::TracerValeur(double v, TCustomTraceur& t)
{
    return TracerValeurParametre(TexteReel(v), t);
}

std::string TMethodesParametreReal::TracerValeur(double v, TCustomTraceur& t)
{
    return TracerValeurParametre(TexteReel(v), t);
}

std::string TMethodesParametreTDateTime::TracerValeur(double v, TCustomTraceur& t)
{
    return TracerValeurParametre(TexteDateHeure(v), t);
}

float TMethodesParametreSingle::Lire(IFormatter& f)
{
    return static_cast<float>(LireReel(f));
}

std::string TMethodesParametreSingle::TracerValeur(float v, TCustomTraceur& t)
{
    return TracerValeurParametre(TexteReel(static_cast<double>(v)), t);
}

TypeDureeStockee TMethodesParametreDuree::Lire(IFormatter& f)
{
    return TypeDureeStockee(LireReel(f));
}

std::string TMethodesParametreDuree::TracerValeur(const TypeDureeStockee& v, TCustomTraceur& t)
{
    const TFormateurDureePourDebogage formateur;
    return TracerValeurParametre(formateur.DureeEnChaine(DureeDepuisDureeStockee(v)), t);
}

std::string TMethodesParametreString::Lire(IFormatter& f)
{
    std::string v;
    ExigerLecture(f.LireChaine(v) >= 0);
    return v;
}

std::u16string TMethodesParametreWideString::Lire(IFormatter& f)
{
    std::u16string v;
    ExigerLecture(f.LireChaineLarge(v) >= 0);
    return v;
}

std::string TMethodesParametreWideString::TracerValeur(const std::u16string& v, TCustomTraceur& t)
{
    return TracerValeurParametre(TexteLargeEnPageDeCode(v), t);
}

TObject* TMethodesParametreObject::Lire(IFormatter& f)
{
    TObject* objet = f.LireObjet(nullptr);
    if (ITemporaire* temporaire = InterrogerObjet<ITemporaire>(objet))
        temporaire->AjouterAuRamasseMiettes();
    else if (objet != nullptr)
        TRamasseMiettes::Ajouter(objet);
    return objet;
}

std::string TMethodesParametreObject::TracerValeur(TObject* v, TCustomTraceur& t)
{
    if (v == nullptr)
        return TracerValeurParametre("NIL", t);
    if (InterrogerObjet<ITracable>(v) == nullptr)
        return TracerValeurParametre(v->ClassName(), t);
    return TCustomTracable::TracerInstance(v, 0xFF, &t);
}

TClassRef ClasseParametreDeType(const std::string& nomType)
{
    return TCustomParametre::ClasseDeType(MajusculesAscii(nomType));
}

TCustomParametre* CreerParametreDeType(const std::string& nomType, const std::string& nom, bool avecRamasseMiettes)
{
    return TCustomParametre::Creer(ClasseParametreDeType(nomType), nom, avecRamasseMiettes);
}

template class _PARAMETRE_CLASS_<bool, TMethodesParametreBooleen>;
template class _PARAMETRE_CLASS_<uint32_t, TMethodesParametreCardinal>;
template class _PARAMETRE_CLASS_<int32_t, TMethodesParametreInteger>;
template class _PARAMETRE_CLASS_<int64_t, TMethodesParametreInt64>;
template class _PARAMETRE_CLASS_<double, TMethodesParametreDouble>;
template class _PARAMETRE_CLASS_<double, TMethodesParametreReal>;
template class _PARAMETRE_CLASS_<float, TMethodesParametreSingle>;
template class _PARAMETRE_CLASS_<double, TMethodesParametreTDateTime>;
template class _PARAMETRE_CLASS_<TypeDureeStockee, TMethodesParametreDuree>;
template class _PARAMETRE_CLASS_<std::string, TMethodesParametreString>;
template class _PARAMETRE_CLASS_<std::u16string, TMethodesParametreWideString>;
template class _PARAMETRE_CLASS_<TObject*, TMethodesParametreObject>;

// Each parameter class is known by its class name (so that a formatter re-creates it) and under its
// type names.
void InscrireClassesParametresTypes()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TParametreBooleen>();
    InscrireTypesParametre<TParametreBooleen>({"BOOLEAN"});
    InscrireClasse<TParametreCardinal>();
    InscrireTypesParametre<TParametreCardinal>({"CARDINAL", "LONGCARD", "UINT32"});
    InscrireClasse<TParametreInteger>();
    InscrireTypesParametre<TParametreInteger>({"INTEGER", "LongInt"});
    InscrireClasse<TParametreInt64>();
    InscrireTypesParametre<TParametreInt64>({"Int64"});
    InscrireClasse<TParametreDouble>();
    InscrireTypesParametre<TParametreDouble>({"Double"});
    InscrireClasse<TParametreReal>();
    InscrireTypesParametre<TParametreReal>({"Real"});
    InscrireClasse<TParametreSingle>();
    InscrireTypesParametre<TParametreSingle>({"Single"});
    InscrireClasse<TParametreTDateTime>();
    InscrireTypesParametre<TParametreTDateTime>({"TDateTime"});
    InscrireClasse<TParametreDuree>();
    InscrireTypesParametre<TParametreDuree>({"TypeDureeStockee"});
    InscrireClasse<TParametreString>();
    InscrireTypesParametre<TParametreString>({"STRING"});
    InscrireClasse<TParametreWideString>();
    InscrireTypesParametre<TParametreWideString>({"WideString"});
    InscrireClasse<TParametreObject>();
    InscrireTypesParametre<TParametreObject>({"TObject"});
}
