#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Dates and times as the class library keeps them: a double counting days since 30 December 1899, its
// integral part the day, its fractional part the time of day. For a negative value the time is the
// absolute value of the fractional part (-1.25 is 29 December 1899 at 06:00). Years run from 1 to 9999;
// a value outside that range (or not a number) raises EConvertError when decoded.

bool IsLeapYear(int year);
int DaysInAMonth(int year, int month); // 0 for a month outside 1..12

bool TryEncodeDate(int year, int month, int day, double& date);
double EncodeDate(int year, int month, int day); // EConvertError on a date that does not exist
void DecodeDate(double date, uint16_t& year, uint16_t& month, uint16_t& day);

bool TryEncodeTime(int hour, int minute, int second, int msec, double& time);
double EncodeTime(int hour, int minute, int second, int msec); // EConvertError outside a day
void DecodeTime(double date, uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& msec);

double EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec);

double DateOf(double date); // the day, time dropped
double TimeOf(double date); // the time of day, day dropped

int DayOfWeek(double date);    // 1 = Sunday .. 7 = Saturday
int DayOfTheWeek(double date); // ISO: 1 = Monday .. 7 = Sunday
int WeekOfTheYear(double date); // ISO 8601 week number (1..53)
int YearOf(double date);
int MonthOf(double date);
int DayOf(double date);

double Now();
double Today();

// Writes a date with the class library's pattern letters, in the process-wide settings' language:
//   d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes after h), yy yyyy, h hh, n nn, s ss, z zzz,
//   t tt, c, am/pm a/p ampm, "/" the date separator, ":" the time separator, '...' and "..." literals.
std::string FormatDateTime(std::string_view pattern, double date);

std::string DateToStr(double date);     // short date format
// Reads a date in the order of the short date format's d, m and y, its numbers apart by the date
// separator; without a year, the current one; a two-digit year falls within the 50 years around today.
bool TryStrToDate(std::string_view texte, double& date);
double StrToDate(std::string_view texte); // EConvertError on a text that is no date
std::string TimeToStr(double date);     // long time format
std::string DateTimeToStr(double date); // short date, then the long time when not midnight
