// The six band filters of one channel of the vintage equaliser, in band order: band 1 (low),
// the peaking bands 2..5 and band 6 (high). A view: it owns none of them.
#pragma once

class FILTER;
class FILTER2PEQ;

class CEqAll {
public:
  CEqAll();
  ~CEqAll();

  void set(FILTER* band1, FILTER2PEQ* band2, FILTER2PEQ* band3, FILTER2PEQ* band4, FILTER2PEQ* band5, FILTER* band6);
  void get(FILTER*& band1, FILTER2PEQ*& band2, FILTER2PEQ*& band3, FILTER2PEQ*& band4, FILTER2PEQ*& band5,
           FILTER*& band6) const;

  FILTER* eq1;
  FILTER2PEQ* eq2;
  FILTER2PEQ* eq3;
  FILTER2PEQ* eq4;
  FILTER2PEQ* eq5;
  FILTER* eq6;
};
