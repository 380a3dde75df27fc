#include "stats/Distributions.h"

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

namespace tallowmere::stats {

double StudentTQuantile(double degreesOfFreedom, double p) {
  return boost::math::quantile(boost::math::students_t_distribution<double>(degreesOfFreedom), p);
}

double NormalQuantile(double p) { return boost::math::quantile(boost::math::normal_distribution<double>(), p); }

double NormalCdf(double x) { return boost::math::cdf(boost::math::normal_distribution<double>(), x); }

double NormalUpperTail(double z) {
  return boost::math::cdf(boost::math::complement(boost::math::normal_distribution<double>(), z));
}

double BinomialHalfCdf(double trials, double successes) {
  return boost::math::cdf(boost::math::binomial_distribution<double>(trials, 0.5), successes);
}

double ChiSquaredUpperTail(double degreesOfFreedom, double x) {
  return boost::math::cdf(boost::math::complement(boost::math::chi_squared_distribution<double>(degreesOfFreedom), x));
}

}  // namespace tallowmere::stats
