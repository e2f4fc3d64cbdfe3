#pragma once

// Dates kept per half-day: one array of date-times for the mornings, one for the afternoons. The base
// parameters keep the half-days of the DEP statistics in one; the day choosers and the absence
// statistics build their own.

#include "framework/base/ObjetInterfacable.h"
#include "framework/base/Serialisation.h"

#include <cstdint>
#include <memory>

class TArrayOfTDateTime;
class TStream;

class TArrayDemiJourOfTDateTime : public TObjetInterfacable, public ISerializable {
public:
    explicit TArrayDemiJourOfTDateTime(bool avecDoublons = true);
    TArrayDemiJourOfTDateTime(const TArrayDemiJourOfTDateTime& autre);
    TArrayDemiJourOfTDateTime& operator=(const TArrayDemiJourOfTDateTime&) = delete;
    ~TArrayDemiJourOfTDateTime() override;

    // 0 the mornings, any other the afternoons; the top bit is ignored.
    TArrayOfTDateTime& DemiJournee(uint32_t i);
    const TArrayOfTDateTime& DemiJournee(uint32_t i) const;
    void Assign(const TArrayDemiJourOfTDateTime& autre);

    // Per half-day, mornings first: a 32-bit count, then the date-times of 8 bytes. Reading empties
    // each array first; a count that the stream cannot hold throws EReadError.
    void Ecrire(IFormatter& formatter, TClassRef format = nullptr) override;
    void Lire(IFormatter& formatter, TClassRef format = nullptr) override;
    bool EnregistrerDansFlux(TStream& flux);
    bool ChargerDepuisFlux(TStream& flux);

protected:
    void* ObtenirInterface(const TGUID& iid) override;

private:
    std::unique_ptr<TArrayOfTDateTime> FDemiJournees[2];
};
