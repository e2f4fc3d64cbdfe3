#include "framework/containers/ArrayDemiJourOfTDateTime.h"

#include "framework/containers/ArrayOfTDateTime.h"
#include "framework/containers/ArrayTemplate.h"
#include "framework/base/Streams.h"

TArrayDemiJourOfTDateTime::TArrayDemiJourOfTDateTime(bool avecDoublons)
{
    for (auto& a : FDemiJournees) {
        a = std::make_unique<TArrayOfTDateTime>(32);
        a->SetAvecDoublons(avecDoublons);
    }
}

TArrayDemiJourOfTDateTime::TArrayDemiJourOfTDateTime(const TArrayDemiJourOfTDateTime& autre)
    : TArrayDemiJourOfTDateTime(autre.FDemiJournees[0]->AvecDoublons())
{
    Assign(autre);
}

TArrayDemiJourOfTDateTime::~TArrayDemiJourOfTDateTime() = default;

TArrayOfTDateTime& TArrayDemiJourOfTDateTime::DemiJournee(uint32_t i)
{
    return *FDemiJournees[(i & 0x7FFFFFFFu) == 0 ? 0 : 1];
}

const TArrayOfTDateTime& TArrayDemiJourOfTDateTime::DemiJournee(uint32_t i) const
{
    return *FDemiJournees[(i & 0x7FFFFFFFu) == 0 ? 0 : 1];
}

void TArrayDemiJourOfTDateTime::Assign(const TArrayDemiJourOfTDateTime& autre)
{
    if (&autre == this)
        return;
    for (uint32_t i = 0; i < 2; ++i) {
        TArrayOfTDateTime& a = *FDemiJournees[i];
        const TArrayOfTDateTime& b = *autre.FDemiJournees[i];
        a.Vider();
        for (int32_t k = 0; k < b.NombreElements(); ++k)
            a.Ajouter(b.Element(k));
    }
}

void TArrayDemiJourOfTDateTime::Ecrire(IFormatter& formatter, TClassRef)
{
    for (const auto& a : FDemiJournees) {
        formatter.EcrireEntier(a->NombreElements());
        for (int32_t k = 0; k < a->NombreElements(); ++k)
            formatter.EcrireDouble(a->Element(k));
    }
}

void TArrayDemiJourOfTDateTime::Lire(IFormatter& formatter, TClassRef)
{
    for (auto& a : FDemiJournees) {
        a->Vider();
        int32_t nombre = 0;
        ExigerLecture(formatter.LireEntier(nombre) == 4 && nombre >= 0);
        // Read one by one: a count larger than the stream stops at its end, never allocates for it.
        for (int32_t k = 0; k < nombre; ++k) {
            double date = 0;
            ExigerLecture(formatter.LireDouble(date) == 8);
            a->Ajouter(date);
        }
    }
}

bool TArrayDemiJourOfTDateTime::EnregistrerDansFlux(TStream& flux)
{
    TBinaryFormatter formatter(&flux);
    Ecrire(formatter);
    return true;
}

bool TArrayDemiJourOfTDateTime::ChargerDepuisFlux(TStream& flux)
{
    TBinaryFormatter formatter(&flux);
    Lire(formatter);
    return true;
}

void* TArrayDemiJourOfTDateTime::ObtenirInterface(const TGUID& iid)
{
    if (iid == ISerializable::IID)
        return static_cast<ISerializable*>(this);
    return TObjetInterfacable::ObtenirInterface(iid);
}
