#pragma once
// The distributions the engine takes its intervals and tests from, in one
// place: they are Boost.Math's, whose headers take seconds to compile, so
// only Distributions.cpp reads them. Each passes Boost's failures on (as
// std::domain_error or std::overflow_error) for an argument out of range.
namespace tallowmere::stats {

// Student's t with `degreesOfFreedom`: the value below which a share p lies.
double StudentTQuantile(double degreesOfFreedom, double p);
// The standard normal: the value below which a share p lies, and the share
// below x.
double NormalQuantile(double p);
double NormalCdf(double x);
// The share of the standard normal above z, as Boost's complement computes
// it (without the cancellation of 1 - NormalCdf(z)).
double NormalUpperTail(double z);
// The binomial with `trials` trials of chance 1/2: the chance of at most
// `successes`.
double BinomialHalfCdf(double trials, double successes);
// The chi-squared with `degreesOfFreedom`: the share above x, as Boost's
// complement computes it.
double ChiSquaredUpperTail(double degreesOfFreedom, double x);

}  // namespace tallowmere::stats
