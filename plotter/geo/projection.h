// The projection state every drawing goes through: a spherical Lambert conformal conic with two
// standard parallels, or an orthographic view of the globe. Set once per drawing; layers turn
// positions (signed ddmm.mm) into device pixels with it, the mouse turns pixels back.
#pragma once

#include <array>
#include <cstdint>

namespace plotter {

enum ProjectionType : int { Lambert = 1, Orthographic = 3 };

class Projection {
public:
    // Starts as a Lambert projection (parallels 30N and 60N, centre 0/0); the first drawing
    // replaces it.
    Projection();

    // Sets the whole state. A pixel scale below 1 is taken as 1 (a tiny window at a long range
    // gives 0). A centre latitude of -9000 or less is taken as -8959.999. Two equal standard
    // parallels give the cone of that one parallel.
    void SetProjection(double centre_lat, double centre_lon, double radius, double parallel1,
                       double parallel2, int x0, int y0, int x1, int y1, std::uint32_t scale,
                       int type);

    // Whole-pixel device coordinates; true when the point is visible. Lambert points are always
    // visible, clamped to 32767 / -32768; an orthographic far-side point gives false and
    // -2147483648. A coordinate that is not a number never projects: false, as the far side.
    bool LatLongToScreen(double lat, double lon, int& x, int& y) const;

    // The part of the segment between two positions that lies in the map rectangle widened by
    // k times its width and height (IsNearScreen's), in whole pixels, its direction kept: an
    // end within keeps LatLongToScreen's pixel, an end beyond moves along the segment to the
    // rectangle's edge. False when no part lies there or an end does not project. Clamping
    // each coordinate by itself would turn a long segment (ends beyond 32767 pixels at small
    // ranges) off its course.
    bool SegmentNearScreen(double lat1, double lon1, double lat2, double lon2, int k, int& x1,
                           int& y1, int& x2, int& y2) const;

    // A position on the device: LatLongToScreen's whole pixel and the real pixel it was made
    // from. `clamped`: the whole pixel stands at the clamp's edge, not at the point.
    struct DevicePoint {
        int x = 0, y = 0;
        double real_x = 0, real_y = 0;
        bool clamped = false;
    };
    // False as LatLongToScreen (the point then has no place on the device).
    bool Project(double lat, double lon, DevicePoint& p) const;
    // The same for a position in radians (north and east positive), for layers that work out
    // many points on the sphere.
    bool ProjectRadians(double phi, double lambda, DevicePoint& p) const;
    // SegmentNearScreen for ends already projected: a layer that walks a chain of points
    // projects each point once.
    bool ClipNearScreen(const DevicePoint& a, const DevicePoint& b, int k, int& x1, int& y1,
                        int& x2, int& y2) const;

    // The position under a pixel; 19999.9 in both when the pixel shows no point of the earth.
    void ScreenToLatLong(int x, int y, double& lat, double& lon) const;

    // Whether a segment between two longitudes stays off the cut of the Lambert cone by more
    // than 180 - half_width degrees (always true in other projections).
    bool IsLongitudeVisible(double lon1, double lon2, double half_width) const;

    // A longitude (radians) from the centre meridian, within a half turn either way as the
    // Lambert cone takes it.
    double FromCentreMeridian(double lambda) const;

    // The centre given to the last SetProjection.
    void GetProjectionCentre(double& lat, double& lon) const;

    // The map rectangle widened by its own width and height on every side.
    bool IsOnScreen(int x, int y) const;
    // The rectangle widened by k times its width and height (k = 0: the rectangle itself).
    bool IsNearScreen(int x, int y, int k) const;
    // Stores the map size and its halves (the origin), only when both are above 0.
    void SetMapScreenSize(int width, int height);

    // Everything a position's pixel depends on: two equal views place every point alike.
    struct View {
        int type;
        double centre_lat, centre_lon, radius, n, f, rho0, sin_phi0, cos_phi0;
        int left, right, top, bottom, cx, cy;
        std::uint32_t k;
        bool operator==(const View&) const = default;
    };
    View view() const {
        return {type_,     centre_lat_, centre_lon_, radius_, n_,      f_,  rho0_, sin_phi0_,
                cos_phi0_, left_,       right_,      top_,    bottom_, cx_, cy_,   k_};
    }

    int type() const { return type_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int origin_x() const { return cx_; }
    int origin_y() const { return cy_; }
    std::uint32_t scale() const { return k_; }
    // The Lambert cone constant and the plane distance of the centre from the apex.
    double cone_n() const { return n_; }
    double cone_rho0() const { return rho0_; }

private:
    // Plane coordinates of a position; (2, 2) off the globe.
    void Plane(double lat, double lon, double& x, double& y) const;
    void PlaneRadians(double phi, double lambda, double& x, double& y) const;
    template <class PlaneOf> bool ProjectPlane(PlaneOf plane, DevicePoint& p) const;
    // The Lambert cone's plane distance of latitude phi (radians) from its apex.
    double ConeRadius(double phi) const;

    // The cone radius at each node of the isometric latitude's table, north and south, so that
    // a point's radius is its node's times a short series.
    static constexpr int ConeNodes = 456;
    std::array<double, 2 * ConeNodes> cone_nodes_{};

    int type_ = Lambert;
    double centre_lat_ = 0;
    double centre_lon_ = 0;
    double phi0_ = 0;
    double lambda0_ = 0;
    double radius_ = 1;
    std::uint32_t k_ = 1;
    int left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
    int width_ = 0, height_ = 0;
    int cx_ = 0, cy_ = 0;
    double n_ = 0, f_ = 0, rho0_ = 0;
    double sin_phi0_ = 0, cos_phi0_ = 1;
};

} // namespace plotter
