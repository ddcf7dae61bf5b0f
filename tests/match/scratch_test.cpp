/*
 * Plays solo and football matches between bots and prints statistics instead of checking
 * expectations. Environment variables choose levels, match counts, log lines and screenshots.
 * After a match starts, the player's vehicle is taken out and a bot put in; the loop then advances
 * frame by frame while trackers compare each vehicle with its previous frame. Event callbacks and
 * trackers feed local counters, printed per level or pitch.
 */
#include "match/match_fixture.h"
#include "match/bots/bot_controller.h"
#include "match/football/football_gate.h"
#include "engine/render/renderer.h"
#include "engine/render/camera.h"
#include "engine/physics/rigid_body.h"
#include "vehicles/weapons/tank_gun.h"
#include "vehicles/skills/shield_mono.h"
#include <cstdlib>
namespace game {
// A variable that is set but holds no number reads as 0, because atoi returns 0 for it; the
// default applies only when the variable is absent.
static int Env(const char* n,int d){auto*v=getenv(n);return v?atoi(v):d;}
struct Scratch: MatchFixture {
  void Shot(const std::string& n, Vec2 at){ 
    // The picture needs a frame of its own, so a match that saves screenshots runs one frame more
    // per picture than f counts.
    Node& c=root.AddChild("cam"); camera.GetNode().SetActive(false); c.Add<engine::Camera>(float(Env("ZOOM",42))); c.SetPosition(at); RunFrames(1);
    engine::SaveScreenshot("/tmp/match/"+n+".png"); c.Destroy(); camera.GetNode().SetActive(true);}
  void Ghost(Vec2 at){ players.RemoveVehicleField(player); player.GetNode().SetActive(false); player.GetNode().SetPosition(at);}
};
TEST_F(Scratch, Fight){
  int N=Env("N",4); double T[9]={}; std::map<std::string,int> why;
  int rocket=0,sunk=0,lost=0,hits=0,shots=0; bool on=true;
  // A drowning counts as sunk when the kill is credited to somebody and as lost when it is not;
  // other deaths count as rocket.
  killLog.ShowKillLog.Subscribe(owner,[&](auto&k,auto&v){ if(!on)return; bool d=false; for(auto*x:root.GetInChildren<Vehicle>(true)) if(x->playerInfo==v){ d=x->isDrown; if(Env("V",0)) printf("  t=%.0f %s %s at %.0f,%.0f\n",statistics.MatchTime(),d?"drown":"rocket",k?"credited":"-",x->Position().x,x->Position().y);} (d?(k?sunk:lost):rocket)++;});
  for(int L=Env("FROM",0);L<=Env("TO",14);L+=Env("STEP",1)){ ClimbToLevel(L); rocket=sunk=lost=hits=shots=0; double len=0,mx=0,mn=999; int hops=0,esc=0,escok=0; long st[6]={},tot=0;
    for(int s=0;s<N;++s){ Start(GameMode::SOLO); Ghost({0,15});
      // an extra bot takes the player's seat
      players.CreateBot(99,match.gameModeSolo,false); players.StartPlayerMoves(true);
      // What is remembered of one vehicle between frames. With shot at -999, a vehicle airborne at
      // the start is 999 frames away from its last shot, well outside the 20 that mark a jump by
      // shot.
      struct Tr{Ref<Vehicle> v; Ground* g=nullptr; bool air=false,e=false,done=false; int S=0,shot=-999,off=0; bool jump=false,hit=false; float c=1;}; std::vector<Tr> tr;
      for(auto&v:players.FieldPlayers()){ tr.push_back({v}); v->onDamage.Subscribe(owner,[&]{++hits;}); v->controller->tankGun.onShot.Subscribe(owner,[&]{++shots;});}
      int f=0; for(;FieldSize()>1&&f<60*300;++f){ RunFrames(1); Vec2 c{0,0}; for(auto&v:players.FieldPlayers()) c+=v->Position()/float(FieldSize()); player.GetNode().SetPosition(c);
        // SHOT is the interval in seconds: 5 gives frames 300, 600 and so on, named 005 and 010.
        // Testing it before the modulo keeps a value of 0 from dividing by zero.
        if(Env("SHOT",0)&&s==0&&f%(60*Env("SHOT",1))==0&&f) Shot(fmt::format("L{}_{:03}",L,f/60),{0,CurrentLevel().Info().water->Position().y+25});
        for(auto&t:tr){ if(t.v->IsDead()){ if(!t.done&&t.v->isDrown&&!(t.v->drownAfterhit&&t.v->lastDamageInitiator!=t.v->playerInfo)) why[fmt::format("state{} air{} ownshot{} late{} other{}",t.S,t.air,t.air&&t.jump,f>60*70,t.air&&t.hit)]++; t.done=true; continue;} auto S=static_cast<BotController*>(t.v->controller)->State();
 // t.air still holds the previous frame's value here, so jump is decided once, at take-off: after
 // a charge drop at frame 100, take-off at 119 counts as a jump by shot and take-off at 120 does
 // not.
 if(t.v->GetGround()){ if(int(S)!=5)t.S=int(S); t.hit=false;} else { if(!t.air) t.jump=f-t.shot<20; t.hit|=t.v->drownAfterhit&&t.v->lastDamageInitiator!=t.v->playerInfo;} if(t.v->controller->tankGun.curCharge<t.c) t.shot=f; t.c=t.v->controller->tankGun.curCharge; st[int(S)]++;tot++;
          // The last ground is kept during flight, so landing on a different one counts as a hop
          // and landing back on the same one does not.
          Ground*g=t.v->GetGround(); if(g){ if(t.air&&t.g&&g!=t.g)hops++; t.g=g;} t.air=!g;
          if(S==BehaviourState::EscapeFromWater&&!t.e){t.e=true;esc++;} if(t.e&&g&&field.GetWaterDistance(t.v->Position().y)>8){t.e=false;escok++;} } }
      len+=f/60.; mx=std::max(mx,f/60.); mn=std::min(mn,f/60.);}
    printf("L%-2d len %3.0f (%3.0f-%3.0f) rocket %2d sunk %2d lost %2d | shots %4d hits %3d hops %3d esc %3d/%3d | goto %2ld follow %2ld esc %2ld focus %2ld fly %2ld\n",L,len/N,mn,mx,rocket,sunk,lost,shots,hits+rocket,hops,escok,esc,st[1]*100/tot,st[2]*100/tot,st[3]*100/tot,st[4]*100/tot,st[5]*100/tot);
    T[0]+=len/N;T[1]+=rocket;T[2]+=sunk;T[3]+=lost;T[4]+=shots;T[5]+=hits+rocket;T[6]++;T[7]+=hops;}
  for(auto&[k,n]:why) printf("%s: %d\n",k.c_str(),n);
  printf("ALL len %.0f rocket %.0f sunk %.0f lost %.0f hit%% %.0f hops %.0f\n",T[0]/T[6],T[1],T[2],T[3],100*T[5]/T[4],T[7]); on=false;
}
TEST_F(Scratch, Ball){
  int g[3]={}; match.footBallGameMode.OnGoalScored.Subscribe(owner,[&](TeamType t,int s){g[int(t)]=s;});
  struct R{int n=0,red=0,blue=0,mine=0,out=0,blank=0; double speed=0,still=0;}; std::map<std::string,R> rs;
  for(int L:{0,6}){ ClimbToLevel(L); for(int s=0;s<Env("N",9);++s){ Start(GameMode::FOOTBALL); TeamType mine=field.GetPlayerTeam(); Ghost({0,15});
    Node& ball=targets.GetTargets()[0]->TargetNode(); R& r=rs[CurrentLevel().GetNode().name]; bool out=false; int f=0; std::map<Vehicle*,std::vector<std::pair<Vec2,bool>>> hist; std::map<Vehicle*,int> seen;
    // one bot more on the player's side
    players.CreateBot(99,match.footBallGameMode,false); players.StartPlayerMoves(true);
    // blank carries two counts: a vehicle that gets more than 6.5 past the gate adds 100, once per
    // match, and a goalless match adds 1. So 203 means two such vehicles and three goalless
    // matches.
    for(;verdicts.empty();++f){ RunFrames(1); player.GetNode().SetPosition(ball.Position()); float gx=0; for(auto&G:dynamic_cast<FootballLevel&>(CurrentLevel()).FootballInfo().gates) gx=G->GetNode().Position().x; for(auto&v:players.FieldPlayers()){ auto&h=hist[v.Get()]; h.push_back({v->Position(),v->GetGround()!=nullptr}); if(std::abs(v->Position().x)>std::abs(gx)+6.5f&&!seen[v.Get()]){seen[v.Get()]=1; r.blank+=100; if(Env("V",0)){ printf("gx %.0f:",gx); for(int i=std::max(0,int(h.size())-30);i<int(h.size());++i) printf(" %.2f,%.2f%s",h[i].first.x,h[i].first.y,h[i].second?"":"*"); puts("");}}}
 // The divisors assume a match of 7200 frames, two minutes at 60 a second: 720 frames below speed
 // 1 add 720 / 72 = 10 percent.
 float v=Length(ball.Get<engine::RigidBody>()->Velocity()); r.speed+=v/7200; r.still+=(v<1)/72.; out|=field.GetWaterDistance(ball.Position().y)<-5||Length(ball.Position())>120;
      if(Env("SHOT",0)&&s==0&&f%(60*Env("SHOT",1))==0&&f) Shot(fmt::format("F{}_{:03}",L,f/60),{0,20}); }
    r.n++;r.red+=g[1];r.blue+=g[2];r.mine+=g[int(mine)];r.out+=out;r.blank+=g[1]+g[2]==0; } }
  for(auto&[k,r]:rs) printf("%-22s n %2d goals/match %.1f red %2d blue %2d blank %d out %d speed %.1f still %.0f%%\n",k.c_str(),r.n,(r.red+r.blue)/double(r.n),r.red,r.blue,r.blank,r.out,r.speed/r.n,r.still/r.n);
}
}
