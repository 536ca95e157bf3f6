/*
 * Declares the request and the functions that draw each kind of sheet; they share one signature,
 * so a table can call them alike.
 */
#pragma once

#include <string>
#include <vector>

namespace sheet {

struct Request {
  std::string subject;
  std::string output;
  std::vector<std::string> picks;  ///< frames or poses; empty for the usual ones
};

void clipStrip(const Request& request);
void clipFrame(const Request& request);
void bitmap(const Request& request);
void stageAreas(const Request& request);
void poses(const Request& request);
// Its first pick is the SLOT=PROP pair; the rest are names.
void hold(const Request& request);
void bones(const Request& request);
void faces(const Request& request);
void drawings(const Request& request);
void cards(const Request& request);
void icons(const Request& request);

}  // namespace sheet
