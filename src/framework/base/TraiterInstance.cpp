/*
 * Per-object treatments that a walk applies one at a time: tracing, counting or deleting; each
 * returns 0, so none stops the walk.
 */
#include "framework/base/TraiterInstance.h"

#include "framework/base/Traces.h"

int32_t TCustomTraiterInstance::Traiter(TObject* /*objet*/)
{
    return 0;
}

int32_t TTracerInstance::Traiter(TObject* objet)
{
    ITracable* tracable = InterrogerObjet<ITracable>(objet);
    if (tracable == nullptr)
        return 0;
    if (FModeTexte != 0) {
        // The separator goes between texts, never before the first; blocks are appended without
        // one.
        if (!Texte.empty())
            Texte += "\r\n";
        Texte += tracable->TexteDeTrace();
    } else {
        Texte += tracable->Tracer(FDetail, FTraceur);
    }
    return 0;
}

int32_t TCompterInstances::Traiter(TObject* /*objet*/)
{
    ++Nombre;
    return 0;
}

int32_t TSupprimerInstances::Traiter(TObject* objet)
{
    delete objet;
    return 0;
}
