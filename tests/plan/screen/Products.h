#pragma once

class ScreenFixture;

// The products of the cascade tests, on channel AG:
// - "入院保障保険（終身型 09）" (WU1, group 3, yen): kata A and B, terms by kata;
//   riders in this order: H72 (technical fee), HP1 (the main amount), HL1
//   (fixed 20,000), HM3 (fixed 30, 万), HA1, HB1 (HA1's amount), HT3;
// - "限定告知型終身医療 <ピオニア(60日)>" (WQ2, group 3, yen): one kata, one term pair;
// - "終身保険" (WL6, group 1, 万): one kata, two payment terms, no riders.
void addCascadeProducts(ScreenFixture &f);
