#include "net/proxy.h"

#include <gtest/gtest.h>

#include "platform/code_page.h"
#include "support/environment_variable.h"
#include "support/fake_proxy.h"

namespace vorlane {

namespace {

std::string ProxyOf(const std::optional<Text>& server, std::optional<std::int32_t> enable,
                    const std::optional<Text>& environment = std::nullopt) {
  FakeProxy sources;
  sources.Server = server;
  sources.Enable = enable;
  sources.Environment = environment;
  return CodePageBytes(GetProxy(sources));
}

}  // namespace

TEST(Proxy, TextOfTheStore) {
  EXPECT_EQ(ProxyOf({}, {}), "");
  EXPECT_EQ(ProxyOf({}, 1), "");
  EXPECT_EQ(ProxyOf(u"host:80", 1), "host:80");
  EXPECT_EQ(ProxyOf(u"ftp=b:2", 1), "ftp=b:2");
}

TEST(Proxy, SwitchedOffIsUsedAllTheSame) {
  EXPECT_EQ(ProxyOf(u"host:80", 0), "host:80");
  EXPECT_EQ(ProxyOf(u"host:80", {}), "host:80");
  EXPECT_EQ(ProxyOf(u"http=a:1;ftp=b:2", 0), "http=a:1;ftp=b:2");
}

TEST(Proxy, ListByProtocol) {
  EXPECT_EQ(ProxyOf(u"http=a:1;ftp=b:2", 1), "a:1");
  EXPECT_EQ(ProxyOf(u"ftp=b:2;http=a:1;x=y", 1), "a:1");
  EXPECT_EQ(ProxyOf(u"HTTP=a:1;", -1), "a:1");
  EXPECT_EQ(ProxyOf(u"http=;ftp=b:2", 1), "");
}

TEST(Proxy, ListWithoutSemicolonLosesItsLastCharacter) {
  EXPECT_EQ(ProxyOf(u"http=proxy:8080", 1), "proxy:808");
  EXPECT_EQ(ProxyOf(u"ftp=b:2;http=proxy:8080", 1), "proxy:808");
  EXPECT_EQ(ProxyOf(u"http=x", 1), "");
  EXPECT_EQ(ProxyOf(u"http=", 1), "");
}

TEST(Proxy, Environment) {
  EXPECT_EQ(ProxyOf({}, {}, u"http://user:secret@proxy:3128/path"), "proxy:3128");
  EXPECT_EQ(ProxyOf({}, {}, u"proxy:3128"), "proxy:3128");
  // It counts as switched on.
  EXPECT_EQ(ProxyOf({}, {}, u"http=a:1;b"), "a:1");
  EXPECT_EQ(ProxyOf({}, 0, u"http=a:1;b"), "http=a:1;b");
}

TEST(Proxy, StoreGoesBeforeTheEnvironment) {
  EXPECT_EQ(ProxyOf(u"host:80", {}, u"http://proxy:3128"), "host:80");
  EXPECT_EQ(ProxyOf(u"", {}, u"http://proxy:3128"), "");
}

TEST(Proxy, HostAndPortOfAUrl) {
  const std::pair<Text, std::string> cases[] = {
      {u"http://proxy:3128", "proxy:3128"},
      {u"http://proxy:3128/", "proxy:3128"},
      {u"HTTP://u@proxy:3128/a:b@c", "proxy:3128"},
      {u"user:p@ss@proxy:3128", "proxy:3128"},
      {u"http://proxy", "proxy"},
      {u"http://", ""},
      {u"", ""},
  };
  for (const auto& [url, expected] : cases) {
    EXPECT_EQ(CodePageBytes(HostAndPort(url)), expected) << CodePageBytes(url);
  }
}

TEST(Proxy, VariableInLowerCaseOnly) {
  const EnvironmentVariable upper("HTTP_PROXY", "http://upper:1");
  FakeProxy sources;
  {
    const EnvironmentVariable lower("http_proxy", "http://lower:2");
    EXPECT_EQ(sources.ProxySources::HttpProxy(), Text(u"http://lower:2"));
  }
  for (const auto& unset : {std::optional<std::string>(), std::optional<std::string>("")}) {
    const EnvironmentVariable lower("http_proxy", unset);
    EXPECT_EQ(sources.ProxySources::HttpProxy(), std::nullopt);
  }
}

}  // namespace vorlane
