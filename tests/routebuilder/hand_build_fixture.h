// A route builder on the hand-building database (tests/fixtures/routebuilder/legs): the
// airports ALFA and BRAV as the route's ends, points taken from the database by their ident.
#pragma once

#include "router_fixture.h"

#include "platform/request/index_handler.h"
#include "shared/navdb/index_build.h"
#include "shared/navdb/keys.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/record_writer.h"
#include "shared/navdb/records.h"
#include "shared/navdb/route_record.h"

namespace routebuilder_test {

inline const char* kLegsNavdata = "tests/fixtures/routebuilder/legs";

class HandBuild : public RouterTest {
protected:
    void SetUp() override {
        RouterTest::SetUp();
        Make_Navdb(root_, kLegsNavdata);
        Start();
        w().Txt_APT1.Text(Airport("ALFA"));
        w().Txt_APT2.Text(Airport("BRAV"));
    }

    std::string Airport(const std::string& icao) {
        for (const std::string& row : Rows(apt().cboAPT))
            if (row.compare(0, icao.size(), icao) == 0) return row;
        ADD_FAILURE() << icao << " not in the airport list";
        return {};
    }

    // The records of a NAVDB file, in file order.
    std::vector<std::string> Records(const char* file, int length) {
        shared::navdb::RecordFile f;
        EXPECT_TRUE(f.open(root_ / "NAVDB" / file, length, false)) << file;
        std::vector<std::string> out;
        f.scan([&](std::int64_t, std::string& r) {
            out.push_back(r);
            return true;
        });
        return out;
    }

    // The waypoint record of an ident (in an area, when given).
    std::string Nav(const std::string& ident, const std::string& area = "") {
        std::string key = ident;
        key.resize(5, ' ');
        for (const std::string& r : Records("nav.dat", shared::navdb::NavRecord::Length))
            if (r.compare(7, 5, key) == 0 && (area.empty() || r.compare(111, 3, area) == 0))
                return r;
        ADD_FAILURE() << ident << " not in nav.dat";
        return {};
    }

    static std::string Ident(const std::string& line) { return line.substr(7, 5); }
    static std::vector<std::string> Idents(const ui::ListControl& l) {
        std::vector<std::string> r;
        for (const std::string& row : Rows(l)) {
            std::string id = Ident(row);
            id.erase(id.find_last_not_of(' ') + 1);
            r.push_back(id);
        }
        return r;
    }

    // The enroute section from a point, to the first point of the stored destination section.
    void Enroute(const std::string& from, const std::string& end = "") {
        t().LstSID.Clear();
        t().LstSID.AddItem(Nav(from));
        t().LstARD.Clear();
        if (!end.empty()) t().LstARD.AddItem(Nav(end));
        t().LstRTD.Clear();
        w().Opt_RTD.Value(false);
        w().Opt_RTD.Value(true);
    }

    // Chooses the airway whose descriptor begins with the name; false when none is listed.
    bool Airway(const std::string& name) {
        for (int i = 0; i < w().cboAWY.ListCount(); ++i)
            if (w().cboAWY.List(i).compare(0, name.size(), name) == 0) {
                w().cboAWY.ListIndex(i);
                return true;
            }
        return false;
    }

    // Writes one column of a record of awy.dat.
    void Patch_Airway(int record, int column, char value) {
        std::vector<std::string> all = Records("awy.dat", shared::navdb::AirwayRecord::Length);
        all.at(record - 1).at(column - 1) = value;
        Write_Airways("awy.dat", all);
    }
    void Write_Airways(const char* file, const std::vector<std::string>& records) {
        shared::navdb::RecordWriter out(shared::navdb::AirwayRecord::Width, false);
        for (const std::string& r : records)
            out.add(r.substr(0, shared::navdb::AirwayRecord::Width));
        ASSERT_TRUE(out.write(platform::fs::Place::in_own_folder(root_ / "NAVDB" / file)));
    }
    // An airway index holding one key per (descriptor, record number).
    void Write_Airway_Index(const char* file,
                            const std::vector<std::pair<std::string, int>>& keys) {
        platform::fs::Installation inst(root_);
        platform::request::IndexHandler h(inst);
        shared::navdb::open_empty_index(h, 0, std::string("NAVDB\\") + file);
        for (const auto& [descriptor, record] : keys)
            h.insert(0, shared::navdb::insert_form(descriptor), record);
        h.close(0);
    }
    // The record number of the first awy.dat record of an ident on an airway.
    int Airway_Record(const std::string& airway, const std::string& ident) {
        const auto all = Records("awy.dat", shared::navdb::AirwayRecord::Length);
        std::string key = ident;
        key.resize(5, ' ');
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].compare(0, airway.size(), airway) == 0 && all[i].compare(7, 5, key) == 0)
                return static_cast<int>(i) + 1;
        ADD_FAILURE() << airway << " " << ident << " not in awy.dat";
        return 0;
    }

    std::vector<std::string> Box_Texts() const {
        std::vector<std::string> r;
        for (const auto& b : host_->boxes()) r.push_back(b.title + "|" + b.text);
        return r;
    }
};

} // namespace routebuilder_test
