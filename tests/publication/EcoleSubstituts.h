#pragma once

// The placement school with the substitute courses a test adds: a course of the substitute standing in for a
// normal course over some weeks, placed where the normal course is.

#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

namespace vok::test {

class EcoleSubstituts : public EcolePlacement {
protected:
    uint32_t Substitut(uint32_t normal, uint32_t remplacant, std::initializer_list<RessourceCours> autres,
                       const S& semaines)
    {
        const uint32_t s = Cours(2, autres);
        EXPECT_TRUE(AjouterRessourceAuCours(s, remplacant, GProf, S::Toutes()));
        TCours* t = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(t, s));
        t->StatutCours = 2;
        EXPECT_TRUE(XiModifier(t));
        Placer(s, 2, semaines);
        EXPECT_TRUE(AjouterRelationCoursSubstitut(normal, s, semaines));
        return s;
    }
};

} // namespace vok::test
