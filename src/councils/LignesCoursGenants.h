#pragma once

// The rows of the hindering courses window: every course that may hinder a council of a session and takes place
// within it, once each, in the order of a column. Read-only: a course without hindering record reads as hindering
// (WinCoursGenantSession.h), so that listing and sorting never write the base.

#include <cstdint>
#include <vector>

// The sort codes are the course list's column indexes (its sort keys), but for the priority.
constexpr uint8_t CodeTriPriorite = 7;

// Each council's courses walked once, a course kept once, those with an occurrence in the session, sorted.
std::vector<uint32_t> CoursGenantsDeSession(uint32_t session, uint8_t codeTri);
// By the key of the code (the priority courses first for CodeTriPriorite), then by record number.
void TrierCoursGenants(std::vector<uint32_t>& cours, uint32_t session, uint8_t codeTri);
